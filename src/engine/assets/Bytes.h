#pragma once

#include <cstdint>
#include <cstring>
#include <ranges>
#include <string>
#include <string_view>

namespace engine {

/// Packs plain values, and lists and texts of them, for assets that are mostly numbers. A struct must have no padding,
/// or the same source would not give the same bytes.
class ByteWriter {
public:
    template <class... Values>
    void operator()(const Values&... values) {
        (Write(values), ...);
    }

    std::string bytes;

private:
    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_trivially_copyable_v<T>) {
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        } else if constexpr (std::ranges::range<T>) {
            Write(static_cast<std::uint32_t>(value.size()));
            for (const auto& item : value) Write(item);
        } else {
            T::Pack(value, *this);
        }
    }
};

/// Unpacks what a `ByteWriter` wrote. A type that holds lists has one `static void Pack(auto& self, auto& bytes)`
/// that serves both.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest(bytes) {}

    template <class... Values>
    void operator()(Values&... values) {
        (Read(values), ...);
    }

    /// Whether everything asked for was there, and nothing more.
    bool Complete() const { return !starved && rest.empty(); }

private:
    template <class T>
    void Read(T& value) {
        if constexpr (std::is_trivially_copyable_v<T>) {
            Take(&value, sizeof value);
        } else if constexpr (std::ranges::range<T>) {
            ReadList(value);
        } else {
            T::Pack(value, *this);
        }
    }

    template <class List>
    void ReadList(List& list) {
        using Item = typename List::value_type;
        std::uint32_t count = 0;
        Read(count);
        starved = starved || count > rest.size();
        if (starved || count == 0) return;
        list.resize(count);
        if constexpr (std::is_trivially_copyable_v<Item>) {
            Take(list.data(), count * sizeof(Item));
        } else {
            for (Item& item : list) Read(item);
        }
    }

    void Take(void* target, std::size_t size) {
        starved = starved || size > rest.size();
        if (starved) return;
        std::memcpy(target, rest.data(), size);
        rest.remove_prefix(size);
    }

    std::string_view rest;
    bool starved = false;
};

}  // namespace engine
