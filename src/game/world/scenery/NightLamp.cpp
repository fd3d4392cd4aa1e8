/*
 * Each late frame dims or brightens the light by the sky's night glow; with no sky the glow is 0
 * and the lamp is off.
 */
#include "game/world/scenery/NightLamp.h"

#include "engine/render/Light.h"
#include "game/world/atmosphere/SkyController.h"

namespace game {
namespace {

constexpr float LitAbove = .02f;

}  // namespace

TIRVAST_COMPONENT(NightLamp);

void NightLamp::Describe(Fields& fields) {
    fields.Needs<engine::Light>(Owner());
}

void NightLamp::OnCreate() {
    light = Owner().Get<engine::Light>();
    fullIntensity = light->intensity;
}

void NightLamp::OnLateFrame() {
    const SkyController* sky = SkyController::Instance();
    const float glow = sky ? sky->NightGlow() : 0.f;
    // Scaled from the intensity kept at creation, since scaling the light's current one would
    // compound every frame.
    light->intensity = fullIntensity * glow;
    light->SetEnabled(glow > LitAbove);
}

}  // namespace game
