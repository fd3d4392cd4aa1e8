#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "base/Json.h"
#include "base/Names.h"
#include "base/Record.h"

// Records (base/Record.h) to and from JSON. A field is a bool, a number, an enumeration, a string, a record, raw Json,
// or an optional, shared pointer, list or string-keyed map of those.
namespace base {

/// Saves and answers from a newer version may hold more keys; in an authored file one is a slip of the pen.
enum class UnknownKeys { Ignore, Refuse };

/// The text as a JSON string, quotes included.
void AppendJsonString(std::string& out, std::string_view text);

namespace detail {

template <class T>
concept Record = requires { T::FieldNames; };
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Shared = std::same_as<T, std::shared_ptr<typename T::element_type>>;
template <class T>
concept Map = requires { typename T::mapped_type; };

template <Record T>
inline constexpr auto fieldNames = [] {
    std::array<std::string_view, std::ranges::count(T::FieldNames, ',') + 1> names;
    std::string_view rest = T::FieldNames;
    for (std::string_view& name : names) {
        rest.remove_prefix(rest.find_first_not_of(", "));
        name = rest.substr(0, rest.find_first_of(", "));
        rest.remove_prefix(name.size());
    }
    return names;
}();

template <class T>
void WriteValue(std::string& out, const T& value);

template <class T>
void WriteMember(std::string& out, std::string_view key, const T& value) {
    if constexpr (Optional<T>) {
        if (!value) return;
    }
    if (out.back() != '{') out += ',';
    AppendJsonString(out, key);
    WriteValue(out += ':', value);
}

template <class T>
void WriteValue(std::string& out, const T& value) {
    if constexpr (std::same_as<T, Json>) {
        out += JsonText(value);
    } else if constexpr (std::same_as<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        WriteValue(out, std::to_underlying(value));
    } else if constexpr (std::integral<T>) {
        const fmt::format_int digits(value);
        out.append(digits.data(), digits.size());
    } else if constexpr (std::floating_point<T>) {
        out += std::isfinite(value) ? fmt::to_string(value) : "null";
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        AppendJsonString(out, value);
    } else if constexpr (Optional<T> || Shared<T>) {
        value ? WriteValue(out, *value) : void(out += "null");
    } else if constexpr (Record<T>) {
        auto name = fieldNames<T>.begin();
        out += '{';
        value.VisitFields([&](const auto&... fields) { (WriteMember(out, *name++, fields), ...); });
        out += '}';
    } else if constexpr (Map<T>) {
        out += '{';
        for (const auto& [key, member] : value) WriteMember(out, key, member);
        out += '}';
    } else {
        out += '[';
        for (const auto& element : value) WriteValue(out.back() == '[' ? out : out += ',', element);
        out += ']';
    }
}

/// Fills values from JSON, and remembers where and why it could not.
class RecordReader {
public:
    explicit RecordReader(UnknownKeys unknownKeys) : unknownKeys(unknownKeys) {}

    template <class T>
    bool Read(const Json& json, T& value) {
        if constexpr (Shared<T>) {
            value = std::make_shared<typename T::element_type>();
            return Read(json, *value);
        } else {
            return json.is_null() || ReadPresent(json, value);
        }
    }

    std::unexpected<Error> Failure() const;

private:
    template <class T>
    bool ReadPresent(const Json& json, T& value) {
        if constexpr (std::same_as<T, Json>) {
            value = json;
        } else if constexpr (std::same_as<T, bool>) {
            if (!json.is_boolean()) return Refuse("must be true or false");
            value = json.get<bool>();
        } else if constexpr (std::same_as<T, std::string>) {
            if (!json.is_string()) return Refuse("must be a text");
            value = json.get_ref<const std::string&>();
        } else if constexpr (std::is_enum_v<T>) {
            return ReadEnum(json, value);
        } else if constexpr (std::integral<T>) {
            if (!json.is_number_integer()) return Refuse("must be a whole number");
            const bool fits = json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                                        : std::in_range<T>(json.get<std::int64_t>());
            if (!fits) return Refuse("is out of range");
            value = json.get<T>();
        } else if constexpr (std::floating_point<T>) {
            if (!json.is_number()) return Refuse("must be a number");
            // The shortest text of the largest float reads as a double a little above it, and must still be read.
            const T narrowed = static_cast<T>(json.get<double>());
            if (!std::isfinite(narrowed)) return Refuse("is out of range");
            value = narrowed;
        } else if constexpr (Optional<T>) {
            return Read(json, *(value = typename T::value_type()));
        } else if constexpr (Record<T>) {
            return ReadRecord(json, value);
        } else if constexpr (Map<T>) {
            return ReadMap(json, value);
        } else {
            return ReadList(json, value);
        }
        return true;
    }

    template <class T>
    bool ReadEnum(const Json& json, T& value) {
        auto number = std::to_underlying(value);
        if (json.is_string()) {
            const std::optional<T> named = EnumNamed<T>(json.get_ref<const std::string&>());
            if (!named) return Refuse(fmt::format("names no {}", TypeName<T>()));
            number = std::to_underlying(*named);
        } else if (!Read(json, number)) {
            return false;
        }
        value = static_cast<T>(number);
        return true;
    }

    template <class T>
    bool ReadRecord(const Json& json, T& record) {
        if (!json.is_object()) return Refuse("must be an object");
        for (const auto& [key, member] : json.get_ref<const Json::object_t&>()) {
            auto name = fieldNames<T>.begin();
            bool read = true;
            bool known = false;
            record.VisitFields(
                [&](auto&... fields) { known = ((*name++ == key && (read = Read(member, fields), true)) || ...); });
            if (!known && unknownKeys == UnknownKeys::Refuse) read = Refuse("is not a known key");
            if (!read) return Under(key);
        }
        return true;
    }

    template <class T>
    bool ReadMap(const Json& json, T& map) {
        if (!json.is_object()) return Refuse("must be an object");
        map.clear();
        for (const auto& [key, member] : json.get_ref<const Json::object_t&>()) {
            if (!Read(member, map[key])) return Under(key);
        }
        return true;
    }

    template <class T>
    bool ReadList(const Json& json, T& list) {
        if (!json.is_array()) return Refuse("must be a list");
        if constexpr (requires { list.resize(0); }) list = T(json.size());
        if (list.size() != json.size()) return Refuse(fmt::format("must hold {} values", list.size()));
        for (std::size_t index = 0; index < json.size(); ++index) {
            if (!Read(json[index], list[index])) return At(index);
        }
        return true;
    }

    // These three note a failure, from the inside out, and return false.
    bool Refuse(std::string why);
    bool Under(std::string_view key);
    bool At(std::size_t index);

    UnknownKeys unknownKeys;
    std::string path;
    std::string reason;
};

}  // namespace detail

/// Without white space. Enumerations are written as numbers, and an empty optional field is left out.
template <class T>
std::string ToJsonText(const T& value) {
    std::string text;
    detail::WriteValue(text, value);
    return text;
}

template <class T>
Json ToJson(const T& value) {
    return ParseJson(ToJsonText(value)).value_or(Json());
}

/// A key that is absent or null keeps the field's default. A wrong type is an error that names its place:
/// "eggs[2].level must be a whole number". An enumeration is given by its number or its name.
template <class T>
Result<T> FromJson(const Json& json, UnknownKeys unknownKeys = UnknownKeys::Ignore) {
    if (json.is_null()) return Fail("JSON holds nothing");
    T value{};
    detail::RecordReader reader(unknownKeys);
    if (!reader.Read(json, value)) return reader.Failure();
    return value;
}

template <class T>
Result<T> FromJsonText(std::string_view text, UnknownKeys unknownKeys = UnknownKeys::Ignore) {
    const Result<Json> json = ParseJson(text);
    return json ? FromJson<T>(*json, unknownKeys) : Fail(json);
}

}  // namespace base
