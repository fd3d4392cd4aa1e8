#pragma once

#include "engine/render/renderers/Renderer.h"
#include "engine/ui/canvas/CanvasContents.h"

namespace engine {

/// Draws the graphics below it in the world, for name plates and speech bubbles. The entity's scale says how many
/// metres a unit is. It takes no pointer, and neither clips nor masks; its sprites lie behind all its texts and plain
/// boxes. One inside another draws its own graphics, in its own order.
class WorldCanvas final : public Renderer {
public:
    void OnCreate() override;
    void OnLateFrame() override { contents.LayOut(); }
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    CanvasContents contents{*this};
    Ref<UiRect> area;
};

}  // namespace engine
