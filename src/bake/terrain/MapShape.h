#pragma once

#include "bake/terrain/Spline.h"
#include "engine/fields/Fields.h"

namespace bake {

/// A circle, box, outline or path on the map. With a `width`, it is only the band along its line.
class MapShape {
public:
    void Describe(engine::Fields& fields);

    /// Negative inside; only rough beyond `reach`.
    float DistanceTo(const engine::Vec2& spot, float reach) const {
        const float distance = line->NearestTo(spot, reach + width / 2.f).distance;
        return width > 0.f ? std::abs(distance) - width / 2.f : distance;
    }

    /// The middle of a path, or the edge of any other shape, clockwise for circles and boxes.
    const Spline& Line() const { return *line; }

private:
    float width = 0.f;
    std::optional<Spline> line;
};

/// A list that content may also give as its one item.
template <class T>
struct OneOrMore : std::vector<T> {};

}  // namespace bake

/// Lists inside the list are flattened, so that named groups can be put together.
template <class T>
struct engine::FieldCodec<bake::OneOrMore<T>> : SequenceCodec<bake::OneOrMore<T>> {
    static void Read(const Value& value, bake::OneOrMore<T>& field, FieldReader& reader) {
        const auto* list = value.As<Value::List>();
        if (!list) return reader.Read(value, field.emplace_back());
        for (const Value& item : *list) Read(item, field, reader);
    }
};
