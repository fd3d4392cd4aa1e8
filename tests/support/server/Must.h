#pragma once

#include <stdexcept>

#include "base/Result.h"

namespace test {

/// The value of something that a test cannot go on without; throws its error.
template <class T>
T Must(base::Result<T> result) {
    if (!result) throw std::runtime_error(result.error().message);
    if constexpr (!std::is_void_v<T>) return std::move(*result);
}

}  // namespace test
