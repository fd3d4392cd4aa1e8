/*
 * Adds speed times frame time to a stored offset, then gives the renderer that offset with a small
 * sideways sway.
 */
#include "game/world/scenery/LavaFlow.h"

#include "engine/render/renderers/Renderer.h"
#include "game/world/Swing.h"

namespace game {
namespace {

constexpr float SloshWidth = .03f, SloshRate = .4f;

}  // namespace

TIRVAST_COMPONENT(LavaFlow);

void LavaFlow::Describe(Fields& fields) {
    fields.Optional("speed", speed);
    fields.Optional("tiling", tiling);
}

void LavaFlow::OnCreate() {
    // So that neighbouring flows do not move in step.
    offset.x = Random().Value();
    offset.y = Random().Value();
}

void LavaFlow::OnFrame() {
    offset += speed * Time::Delta();
    // The sway joins only the value handed over, never the stored offset, so it cannot pile up
    // into drift.
    if (auto* lava = Owner().Get<engine::Renderer>())
        lava->overrides.SetTextureScaleOffset(Vec2(tiling), offset + Vec2(SloshWidth * Swing(SloshRate), 0.f));
}

}  // namespace game
