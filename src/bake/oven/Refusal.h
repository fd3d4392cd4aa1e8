#pragma once

#include <stdexcept>

#include "engine/fields/Value.h"

namespace bake {

/// Thrown from inside a job to refuse its source. The other jobs go on, so that one bake lists every fault.
class Refusal : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Refuse(const engine::SourcePlace& place, fmt::format_string<Args...> format, Args&&... args) {
    throw Refusal(place.Blame(fmt::format(format, std::forward<Args>(args)...)));
}

/// The result's value, or a refusal with its error.
template <class T>
T OrRefuse(base::Result<T> result) {
    if (!result) throw Refusal(result.error().message);
    if constexpr (!std::is_void_v<T>) return std::move(*result);
}

}  // namespace bake
