/*
 * Chooses at compile time how a field is written and read, by specialising `FieldCodec` for its
 * type. Optionals, sequences and maps hand their items to the codec of the item, so nested types
 * need no code of their own. A fault does not stop the reading: it becomes a complaint at the
 * reader, and the next item or field is read. References and assets arrive in two forms, as text
 * from content or as pointers from a copy.
 */
#pragma once

#include <array>
#include <map>
#include <optional>
#include <utility>

#include "base/Names.h"
#include "engine/assets/Assets.h"
#include "engine/fields/FieldReader.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Entity.h"

namespace engine {

/// How a type is written to a `Value` and read from one. `Missing`, where there is one, says what `Required` refuses.
template <class T>
struct FieldCodec;

// The codec for these types is in Fields.h, because it needs the whole of `Fields`.
template <class T>
concept Described = requires(T& described, Fields& fields) { described.Describe(fields); };

/// Vectors are lists of numbers, or one number for all; colours are "#rrggbb[aa]" or three or four numbers;
/// rotations are Euler degrees; rectangles are [left, bottom, right, top].
template <class T, class... Plain>
concept OneOf = (std::same_as<T, Plain> || ...);

template <OneOf<bool, float, double, Vec2, Vec3, Vec4, Quat, Color, Rect, Value> T>
struct FieldCodec<T> {
    static Value Write(const T& field, bool showing);
    static void Read(const Value& value, T& field, FieldReader& reader);
};

template <>
struct FieldCodec<std::string> {
    static Value Write(const std::string& field, bool) { return {field}; }
    static void Read(const Value& value, std::string& field, FieldReader& reader);
    static bool Missing(const std::string& field) { return field.empty(); }
};

// `bool` is integral as well, and without the exclusion two specialisations would match it.
template <std::integral T>
    requires(!std::same_as<T, bool>)
struct FieldCodec<T> {
    static Value Write(T field, bool) { return {static_cast<std::int64_t>(field)}; }
    static void Read(const Value& value, T& field, FieldReader& reader) {
        const auto* number = value.As<std::int64_t>();
        // Nothing is rounded or cut: 300 is refused for a `std::uint8_t`, and so is 3.0, which is
        // held as a double.
        if (!number || !std::in_range<T>(*number))
            return reader.Complain(value.place, "expected a whole number in range");
        field = static_cast<T>(*number);
    }
};

template <class T>
    requires std::is_scoped_enum_v<T>
struct FieldCodec<T> {
    // Stored by name, so enumerators may be reordered without touching content, but renaming one
    // breaks the content that uses it.
    static Value Write(T field, bool) { return {std::string(base::EnumName(field))}; }
    static void Read(const Value& value, T& field, FieldReader& reader) {
        const auto* name = value.As<std::string>();
        const auto named = base::EnumNamed<T>(name ? *name : "");
        if (!named) return reader.Complain(value.place, "expected the name of a " + std::string(base::TypeName<T>()));
        field = *named;
    }
};

/// Content names the entity; for a reference to a component, that entity must have one.
template <class T>
struct FieldCodec<Ref<T>> {
    // Keeps the reference itself, not a path, so a copy needs no lookup by name.
    static Value Write(const Ref<T>& field, bool) { return {Ref<Object>(field)}; }
    static bool Missing(const Ref<T>& field) { return !field; }

    static void Read(const Value& value, Ref<T>& field, FieldReader& reader) {
        // Cleared first, so that a null, a path that leads nowhere and a missing component all
        // leave it empty.
        field = nullptr;
        if (value.IsNull()) return;
        if (const auto* copied = value.As<Ref<Object>>()) {
            // The cast is unchecked: it relies on the value having been written from a field of
            // the same type, and on `Remap` answering with an object of the type it was given.
            field = static_cast<T*>(reader.Remap(*copied));
            return;
        }
        std::string path;
        FieldCodec<std::string>::Read(value, path, reader);
        Entity* entity = reader.Resolve(path, value.place);
        if constexpr (std::same_as<T, Entity>) {
            field = entity;
        } else if (entity) {
            field = entity->Get<T>();
            if (!field) reader.Complain(value.place, '"' + path + "\" has no " + std::string(base::TypeName<T>()));
        }
    }
};

/// Content gives the asset's path, or, for one that describes itself, its fields in place.
template <std::derived_from<Asset> T>
struct FieldCodec<std::shared_ptr<T>> {
    static Value Write(const std::shared_ptr<T>& field, bool) { return {std::shared_ptr<Asset>(field)}; }
    static bool Missing(const std::shared_ptr<T>& field) { return !field; }

    static void Read(const Value& value, std::shared_ptr<T>& field, FieldReader& reader) {
        field = nullptr;
        if (const auto* copied = value.As<std::shared_ptr<Asset>>()) {
            // A copy shares the asset with its original. This cast too relies on the value coming
            // from a field of the same type.
            field = std::static_pointer_cast<T>(*copied);
        } else if (const auto* path = value.As<std::string>()) {
            const auto loaded = Assets::Load<T>(*path);
            if (!loaded) return reader.Complain(value.place, loaded.error().message);
            field = *loaded;
        } else if (!value.IsNull()) {
            ReadInPlace(value, field, reader);
        }
    }

    // The branch is made at compile time, since an asset type without `Describe` has no codec that
    // could be called here.
    static void ReadInPlace(const Value& value, std::shared_ptr<T>& field, FieldReader& reader) {
        if constexpr (Described<T>) {
            // The field holds the new asset before it is filled, and keeps it even when some of
            // its fields draw complaints.
            FieldCodec<T>::Read(value, *(field = std::make_shared<T>()), reader);
        } else {
            reader.Complain(value.place, "expected the path of a " + std::string(base::TypeName<T>()));
        }
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    // Takes the field as non-const, because writing a described item calls its `Describe`, which
    // also serves for loading.
    static Value Write(std::optional<T>& field, bool showing) {
        return field ? FieldCodec<T>::Write(*field, showing) : Value{};
    }
    static void Read(const Value& value, std::optional<T>& field, FieldReader& reader) {
        if (value.IsNull()) return field.reset();
        // A value already there is filled in place, so what the content leaves out keeps its
        // present setting; an empty optional starts from a default one.
        FieldCodec<T>::Read(value, field ? *field : field.emplace(), reader);
    }
};

/// What vectors and arrays share.
template <class Sequence>
struct SequenceCodec {
    using Item = FieldCodec<typename Sequence::value_type>;

    static Value Write(Sequence& field, bool showing) {
        Value::List list;
        for (auto& item : field) list.push_back(Item::Write(item, showing));
        return {std::move(list)};
    }

    static void Read(const Value& value, Sequence& field, FieldReader& reader) {
        const auto* list = value.As<Value::List>();
        if (!list) return reader.Complain(value.place, "expected a list");
        // Only a sequence that can be resized takes the length of the list. It is cleared first,
        // because `resize` alone would keep old items, and their settings would show through where
        // the content is silent.
        if constexpr (requires { field.resize(0); }) {
            field.clear();
            field.resize(list->size());
        }
        // Can only fail for arrays: two items for an array of three are refused, and the array is
        // left untouched.
        if (list->size() != field.size())
            return reader.Complain(value.place, "expected a list of " + std::to_string(field.size()));
        for (std::size_t i = 0; i < field.size(); ++i) Item::Read((*list)[i], field[i], reader);
    }

    // One missing item makes the whole sequence missing, as with a null among references. Items
    // whose codec has no `Missing` are not looked at. The `field[0]` in the condition is never
    // evaluated, so an empty sequence does no harm.
    static bool Missing(const Sequence& field) {
        if constexpr (requires { Item::Missing(field[0]); }) {
            if (std::ranges::any_of(field, Item::Missing)) return true;
        }
        return field.empty();
    }
};

template <class T>
struct FieldCodec<std::vector<T>> : SequenceCodec<std::vector<T>> {};

template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>> : SequenceCodec<std::array<T, N>> {};

template <class T, class Compare>
struct FieldCodec<std::map<std::string, T, Compare>> {
    using Map = std::map<std::string, T, Compare>;

    static Value Write(Map& field, bool showing) {
        Value::Map map;
        for (auto& [key, item] : field) map.push_back({key, FieldCodec<T>::Write(item, showing)});
        return {std::move(map)};
    }

    static void Read(const Value& value, Map& field, FieldReader& reader) {
        const auto* map = value.As<Value::Map>();
        if (!map) return reader.Complain(value.place, "expected a map");
        // The content replaces the old entries; it is not merged with them.
        field.clear();
        // The key joins the trail, so a complaint tells which entry it means. An entry whose value
        // is refused still stays in the map.
        for (const auto& [key, item] : *map) reader.Read(item, field[key], key);
    }

    static bool Missing(const Map& field) { return field.empty(); }
};

}  // namespace engine
