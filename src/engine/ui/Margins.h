#pragma once

#include "engine/math/Geometry.h"

namespace engine {

/// Room left inside the four edges of a box.
struct Margins {
    static constexpr Margins All(float room) { return {room, room, room, room}; }
    static constexpr Margins Sides(float horizontal, float vertical = 0.f) {
        return {horizontal, vertical, horizontal, vertical};
    }

    Vec2 Low() const { return {left, bottom}; }
    Vec2 High() const { return {right, top}; }
    Vec2 Total() const { return Low() + High(); }
    Rect Inside(const Rect& box) const { return {box.min + Low(), box.max - High()}; }
    bool operator==(const Margins&) const = default;

    float left = 0.f, bottom = 0.f, right = 0.f, top = 0.f;
};

class FieldReader;
struct Value;
template <class T>
struct FieldCodec;

/// One number for all sides, [horizontal, vertical] or [left, bottom, right, top].
template <>
struct FieldCodec<Margins> {
    static Value Write(const Margins& field, bool showing);
    static void Read(const Value& value, Margins& field, FieldReader& reader);
};

}  // namespace engine
