#include "game/skin/ShrinkToFit.h"

#include "engine/ui/UiRect.h"

namespace game {
namespace {

constexpr float Gap = 16.f;

}  // namespace

TIRVAST_COMPONENT(ShrinkToFit);

void ShrinkToFit::OnLateFrame() {
    const engine::UiRect& window = engine::UiRect::Of(Owner());
    const Vec2 room = window.Parent()->Size() / (window.Size() + 2.f * Gap);
    Owner().SetLocalScale(std::min({room.x, room.y, 1.f}));
}

}  // namespace game
