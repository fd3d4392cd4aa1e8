#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

/// Nothing at or below its entity shows, or takes the pointer, outside its rectangle.
class Clip final : public UiComponent {};

/// What is below its entity shows only within the shape of the entity's sprite.
class Mask final : public UiComponent {
public:
    void Describe(Fields& fields) override;

    /// Whether the sprite itself shows.
    bool showGraphic = false;
};

}  // namespace engine
