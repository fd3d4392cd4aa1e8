#pragma once

#include <expected>
#include <string>

#include <fmt/format.h>

namespace base {

/// Why something failed, in words that can be shown. `code` is for callers that must tell failures apart.
struct Error {
    std::string message;
    std::string code = {};
};

template <class T = void>
using Result = std::expected<T, Error>;

/// `return Fail("{} is missing", name);`
template <class... Args>
std::unexpected<Error> Fail(fmt::format_string<Args...> format, Args&&... args) {
    return std::unexpected(Error{fmt::format(format, std::forward<Args>(args)...)});
}

/// Passes on the error of a result of another type.
template <class T>
std::unexpected<Error> Fail(const Result<T>& failed) {
    return std::unexpected(failed.error());
}

}  // namespace base
