#include "game/skin/ShrinkToFit.h"

#include "engine/ui/UiRect.h"
#include "game/skin/TitleBar.h"

namespace game {
namespace {

constexpr float Gap = 16.f;

/// The scale at which a side that reaches `extent` from the pivot ends `room` from it; 1 for a side that reaches none.
float Share(float room, float extent) {
    return extent > 0.f ? room / extent : 1.f;
}

}  // namespace

TIRVAST_COMPONENT(ShrinkToFit);

void ShrinkToFit::Describe(Fields& fields) {
    fields.Optional("topClearance", topClearance);
}

void ShrinkToFit::OnLateFrame() {
    const engine::UiRect& window = engine::UiRect::Of(Owner());
    const Rect own = window.InParent(), parent = window.Parent()->Local();
    // A notice goes above a window with a title, so that it covers none of what the window holds.
    const float top = std::max(Gap + topClearance, Owner().Get<TitleBar>() ? TitleBar::NoticeRoom : 0.f);
    const Rect room{parent.min + Gap, parent.max - Vec2(Gap, top)};
    const Vec2 pivot = own.min + own.Size() * window.Pivot();
    const float scale = std::min(
        {Share(room.max.x - pivot.x, own.max.x - pivot.x), Share(pivot.x - room.min.x, pivot.x - own.min.x),
         Share(room.max.y - pivot.y, own.max.y - pivot.y), Share(pivot.y - room.min.y, pivot.y - own.min.y), 1.f});
    Owner().SetLocalScale(std::max(scale, 0.f));
}

}  // namespace game
