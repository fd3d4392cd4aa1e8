#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace base {
namespace detail {

/// The last word of "... [T = game::Lantern]"; empty when the compiler printed a cast for lack of a name.
constexpr std::string_view LastWord(std::string_view signature) {
    signature.remove_suffix(1);
    const std::string_view word = signature.substr(signature.find_last_of(" :)") + 1);
    return word.front() >= '0' && word.front() <= '9' ? std::string_view() : word;
}

template <auto Value>
constexpr std::string_view ValueName() {
    return LastWord(__PRETTY_FUNCTION__);
}

inline constexpr std::size_t MostEnumValues = 32;

template <class E>
inline constexpr auto enumNames = []<std::size_t... Index>(std::index_sequence<Index...>) {
    return std::array{ValueName<static_cast<E>(Index)>()...};
}(std::make_index_sequence<MostEnumValues>());

}  // namespace detail

/// A class's name as it is written, without its namespace.
template <class T>
constexpr std::string_view TypeName() {
    return detail::LastWord(__PRETTY_FUNCTION__);
}

/// The name of a value from 0 to 31 of a scoped enumeration; empty for a value without one.
template <class E>
    requires std::is_scoped_enum_v<E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < detail::MostEnumValues ? detail::enumNames<E>[index] : std::string_view();
}

/// The value that has this name.
template <class E>
    requires std::is_scoped_enum_v<E>
constexpr std::optional<E> EnumNamed(std::string_view name) {
    for (std::size_t index = 0; index < detail::MostEnumValues; ++index) {
        if (!name.empty() && detail::enumNames<E>[index] == name) return static_cast<E>(index);
    }
    return std::nullopt;
}

}  // namespace base
