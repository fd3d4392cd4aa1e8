#include "engine/ui/pointer/PointerEvent.h"
#include "game/world/boot/character/CharacterPreviewStage.h"

namespace game {

/// Lets the player turn the figure by dragging over its picture.
class PreviewDrag final : public Component, public engine::DragHandler {
public:
    void Describe(Fields& fields) override { fields.Required("stage", stage); }
    void OnDrag(const engine::PointerEvent& pointer) override { stage->Drag(pointer.delta.x * DegreesPerPixel); }

private:
    static constexpr float DegreesPerPixel = -.45f;

    Ref<CharacterPreviewStage> stage;
};

TIRVAST_COMPONENT(PreviewDrag);

}  // namespace game
