#pragma once

#include "engine/math/Color.h"

namespace engine {

class Fields;

/// A line around a text or a picture. There is none while its width is 0.
struct Outline {
    void Describe(Fields& fields);
    bool operator==(const Outline&) const = default;

    Color color = Color::Black;
    float width = 0.f;
};

/// There is none while its colour is clear.
struct DropShadow {
    void Describe(Fields& fields);
    bool operator==(const DropShadow&) const = default;

    Color color = Color::Clear;
    Vec2 offset{1.f, -2.f};
    /// Of texts and plain boxes only.
    float blur = 0.f;
};

}  // namespace engine
