#pragma once

#include <expected>
#include <string>
#include <utility>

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

namespace detail {

template <class T>
Result<T> AsResult(T);
template <class T>
Result<T> AsResult(Result<T>);

}  // namespace detail

/// Goes on to `next` with the value, or passes the error on. `next` returns a value or a result.
template <class T, class Next>
auto IfOk(Result<T> result, Next next) {
    const auto proceed = [&] {
        if constexpr (std::is_void_v<T>) {
            return next();
        } else {
            return next(std::move(*result));
        }
    };
    using Outcome = decltype(detail::AsResult(proceed()));
    return result ? Outcome(proceed()) : Outcome(Fail(result));
}

/// Only whether it failed.
template <class T>
Result<> WithoutValue(const Result<T>& result) {
    if (!result) return Fail(result);
    return {};
}

}  // namespace base
