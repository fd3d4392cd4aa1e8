#pragma once

namespace base {

/// Several lambdas as one visitor of a variant.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

}  // namespace base
