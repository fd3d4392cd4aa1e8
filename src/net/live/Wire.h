#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "base/Names.h"
#include "base/Record.h"
#include "base/Text.h"

// Values as packed little-endian bytes: no names, no padding, and a 16-bit count before each text and list.
namespace net {

static_assert(std::endian::native == std::endian::little);

/// Specialise it, with `Write(WireWriter&, const T&)` and `Read(WireReader&, T&)`, to send more types.
template <class T>
struct WireCodec;

using WireCount = std::uint16_t;

/// Bytes that are passed on without being read.
struct Blob {
    std::string bytes;
};

struct WireWriter {
    template <class... T>
    void operator()(const T&... values) {
        (WireCodec<T>::Write(*this, values), ...);
    }
    void Counted(std::string_view run) {
        (*this)(static_cast<WireCount>(run.size()));
        bytes += run;
    }

    std::string bytes;
};

/// Takes any bytes. After the first flaw it is no longer `Sound`, and what it has read is not to be used.
class WireReader {
public:
    explicit WireReader(std::string_view bytes) : rest(bytes) {}

    template <class... T>
    void operator()(T&... values) {
        (WireCodec<T>::Read(*this, values), ...);
    }
    template <class T>
    T Next() {
        T value{};
        (*this)(value);
        return value;
    }
    /// Empty when fewer are left.
    std::string_view Take(std::size_t count) {
        Expect(count <= rest.size());
        if (!sound) return {};
        return std::exchange(rest, rest.substr(count)).substr(0, count);
    }
    std::string_view Counted() { return Take(Next<WireCount>()); }
    void Expect(bool holds) { sound &= holds; }

    bool Sound() const { return sound; }
    std::size_t BytesLeft() const { return rest.size(); }

private:
    std::string_view rest;
    bool sound = true;
};

template <class... T>
std::string Pack(const T&... values) {
    WireWriter writer;
    writer(values...);
    return std::move(writer.bytes);
}

/// Nothing unless the bytes are exactly one sound `T`.
template <class T>
std::optional<T> Unpack(std::string_view bytes) {
    WireReader reader(bytes);
    T value = reader.Next<T>();
    if (!reader.Sound() || reader.BytesLeft() > 0) return std::nullopt;
    return value;
}

/// The same for any number of them, one after another.
template <class T>
std::optional<std::vector<T>> UnpackAll(std::string_view bytes) {
    WireReader reader(bytes);
    std::vector<T> values;
    while (reader.Sound() && reader.BytesLeft() > 0) reader(values.emplace_back());
    if (!reader.Sound()) return std::nullopt;
    return values;
}

/// A float must be finite.
template <class T>
    requires std::is_arithmetic_v<T>
struct WireCodec<T> {
    static void Write(WireWriter& writer, T value) {
        writer.bytes.append(std::bit_cast<std::array<char, sizeof value>>(value).data(), sizeof value);
    }
    static void Read(WireReader& reader, T& value) {
        const std::string_view bytes = reader.Take(sizeof value);
        if (!bytes.empty()) std::memcpy(&value, bytes.data(), sizeof value);
        if constexpr (std::is_floating_point_v<T>) reader.Expect(std::isfinite(value));
    }
};

template <>
struct WireCodec<bool> {
    static void Write(WireWriter& writer, bool value) { writer(std::uint8_t{value}); }
    static void Read(WireReader& reader, bool& value) { value = reader.Next<std::uint8_t>() != 0; }
};

/// The value must have a name.
template <class T>
    requires std::is_scoped_enum_v<T>
struct WireCodec<T> {
    static void Write(WireWriter& writer, T value) { writer(std::to_underlying(value)); }
    static void Read(WireReader& reader, T& value) {
        value = static_cast<T>(reader.Next<std::underlying_type_t<T>>());
        reader.Expect(!base::EnumName(value).empty());
    }
};

/// It must be UTF-8.
template <>
struct WireCodec<std::string> {
    static void Write(WireWriter& writer, const std::string& text) { writer.Counted(text); }
    static void Read(WireReader& reader, std::string& text) {
        text = reader.Counted();
        reader.Expect(base::IsValidUtf8(text));
    }
};

template <>
struct WireCodec<Blob> {
    static void Write(WireWriter& writer, const Blob& blob) { writer.Counted(blob.bytes); }
    static void Read(WireReader& reader, Blob& blob) { blob.bytes = reader.Counted(); }
};

template <class T>
struct WireCodec<std::vector<T>> {
    static void Write(WireWriter& writer, const std::vector<T>& list) {
        writer(static_cast<WireCount>(list.size()));
        for (const T& item : list) writer(item);
    }
    static void Read(WireReader& reader, std::vector<T>& list) {
        const auto count = reader.Next<WireCount>();
        while (reader.Sound() && list.size() < count) reader(list.emplace_back());
    }
};

template <class... T>
struct WireCodec<std::tuple<T...>> {
    static void Write(WireWriter& writer, const std::tuple<T...>& values) { std::apply(writer, values); }
    static void Read(WireReader& reader, std::tuple<T...>& values) { std::apply(reader, values); }
};

/// One byte tells which it is.
template <class... T>
struct WireCodec<std::variant<T...>> {
    static void Write(WireWriter& writer, const std::variant<T...>& choice) {
        std::visit([&](const auto& value) { writer(static_cast<std::uint8_t>(choice.index()), value); }, choice);
    }
    static void Read(WireReader& reader, std::variant<T...>& choice) {
        const auto wanted = reader.Next<std::uint8_t>();
        std::size_t index = 0;
        reader.Expect(((index++ == wanted && (reader(choice.template emplace<T>()), true)) || ...));
    }
};

/// A struct with `RECORD_FIELDS`.
template <class T>
    requires requires { T::FieldNames; }
struct WireCodec<T> {
    static void Write(WireWriter& writer, const T& record) { record.VisitFields(writer); }
    static void Read(WireReader& reader, T& record) { record.VisitFields(reader); }
};

}  // namespace net
