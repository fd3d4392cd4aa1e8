/*
 * Converts margins to and from field values, writing four numbers but also reading a pair.
 */
#include "engine/ui/Margins.h"

#include "engine/fields/Fields.h"

namespace engine {

Value FieldCodec<Margins>::Write(const Margins& field, bool showing) {
    return FieldCodec<Vec4>::Write({field.Low(), field.High()}, showing);
}

void FieldCodec<Margins>::Read(const Value& value, Margins& field, FieldReader& reader) {
    if (const auto* list = value.As<Value::List>(); list && list->size() == 2) {
        // [12, 8] leaves 12 at the left and right, 8 at the bottom and top.
        Vec2 sides{};
        reader.Read(value, sides);
        field = Margins::Sides(sides.x, sides.y);
        return;
    }
    Vec4 edges{};
    reader.Read(value, edges);
    field = {edges.x, edges.y, edges.z, edges.w};
}

}  // namespace engine
