#pragma once

#include "bake/models/shapes/Outline.h"
#include "engine/fields/Fields.h"

namespace bake {

using engine::Fields;
using engine::SourcePlace;
using engine::Value;

/// A list that may also be written as its only item.
template <class T>
struct OneOrMore : std::vector<T> {};

/// Fields that are read from a map and know its line.
template <class T>
struct Located : T {
    SourcePlace place;
};

/// A count, with the range that makes sense for it.
inline void CountField(Fields& fields, std::string_view name, auto& count, int least, int most) {
    fields.Optional(name, count);
    const int given = std::optional<int>(count).value_or(least);
    fields.Expect(given >= least && given <= most, fmt::format("\"{}\" goes from {} to {}", name, least, most));
}

}  // namespace bake

namespace engine {

/// For what recipes alone hold, which is never written back.
struct ReadOnlyCodec {
    static Value Write(const auto&, bool) { return {}; }
};

template <class T>
struct FieldCodec<bake::OneOrMore<T>> : ReadOnlyCodec {
    static void Read(const Value& value, bake::OneOrMore<T>& items, FieldReader& reader) {
        const auto* list = value.As<Value::List>();
        // A list of numbers is one colour.
        const bool several = list && !list->empty() && !list->front().As<double>() && !list->front().As<std::int64_t>();
        reader.Read(several ? value : Value{Value::List{value}, value.place}, static_cast<std::vector<T>&>(items));
    }
};

template <Described T>
struct FieldCodec<bake::Located<T>> : ReadOnlyCodec {
    static void Read(const Value& value, bake::Located<T>& located, FieldReader& reader) {
        located.place = value.place;
        reader.Read(value, static_cast<T&>(located));
    }
};

/// [x, y], [x, y, sharp] or [x, y, round].
template <>
struct FieldCodec<bake::Knot> : ReadOnlyCodec {
    static void Read(const Value& value, bake::Knot& knot, FieldReader& reader) {
        Value point = value;
        auto* list = std::get_if<Value::List>(&point.data);
        const auto* word = list && list->size() == 3 ? list->back().As<std::string>() : nullptr;
        if (word && (*word == "sharp" || *word == "round")) {
            knot.sharp = *word == "sharp";
            list->pop_back();
        }
        reader.Read(point, knot.at);
    }
};

}  // namespace engine
