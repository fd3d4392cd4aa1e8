/*
 * Turns and pulses a gate each frame, and acts on a tamer who stands within its radius. OnFrame
 * filters by distance and cool-down before it calls Trigger, which picks between a travel to
 * another scene, a move within this one and a notice that the gate is closed.
 */
#include "game/world/travel/WarpGate.h"

#include "engine/render/renderers/Renderer.h"
#include "game/field/movement/TamerMotor.h"
#include "game/state/GameMessages.h"
#include "game/state/SceneTextLocalizer.h"
#include "game/world/Swing.h"
#include "game/world/travel/SceneTravel.h"

namespace game {
namespace {

constexpr double CooldownSeconds = 4;
constexpr float PulseRate = 2.2f, PulseDepth = .25f;

}  // namespace

TIRVAST_COMPONENT(WarpGate);

void WarpGate::Spinner::Describe(Fields& fields) {
    fields.Required("part", part);
    fields.Optional("speed", speed);
}

void WarpGate::Describe(Fields& fields) {
    fields.Optional("gateName", gateName);
    fields.Optional("warpEnabled", warpEnabled);
    fields.Optional("targetScene", targetScene);
    fields.Optional("arrivalId", arrivalId);
    fields.Optional("destinationTitle", destinationTitle);
    fields.Optional("destination", destination);
    fields.Optional("triggerRadius", triggerRadius);
    fields.Optional("spinners", spinners);
    fields.Optional("glow", glow);
    fields.Optional("glowColor", glowColor);
    fields.Expect(targetScene.empty() == arrivalId.empty(), "a targetScene and an arrivalId go together");
}

void WarpGate::OnFrame() {
    // Comes before the early returns, so the gate keeps moving with no tamer about or during a
    // travel.
    Animate();
    TamerMotor* tamer = TamerMotor::Find();
    if (!tamer || SceneTravel::Busy()) return;

    if (FlatDistance(tamer->Owner().Position(), Owner().Position()) > triggerRadius) return;
    // A tamer who stays in the circle is served again each cool-down: a travel that failed is tried anew.
    if (Time::Now() - lastNotice < CooldownSeconds) return;
    // The cool-down runs from the last trigger, not from stepping out: after one at 10 seconds,
    // coming back at 12 does nothing until 14.
    lastNotice = Time::Now();
    Trigger(*tamer);
}

void WarpGate::Animate() {
    // Multiplying on the right turns the part about its own axis, and normalizing stops rounding
    // errors from piling up over many frames.
    for (const auto& [part, speed] : spinners)
        part->SetLocalRotation(glm::normalize(part->LocalRotation() * Euler(0.f, 0.f, speed * Time::Delta())));
    // Full color where Swing gives 1; at 0 the factor is 1 + .25 * (0 - 1) = .75.
    if (glow)
        glow->overrides.Set(engine::Property::EmissionColor, glowColor * (1.f + PulseDepth * (Swing(PulseRate) - 1.f)));
}

void WarpGate::Trigger(TamerMotor& tamer) {
    // A target scene wins over a destination. An enabled gate with neither ends in the closed
    // notice.
    if (warpEnabled && !targetScene.empty()) {
        const std::string title =
            destinationTitle.empty() ? targetScene : SceneTextLocalizer::Translate(destinationTitle);
        SceneTravel::Go(targetScene, arrivalId, title);
    } else if (warpEnabled && destination) {
        tamer.Agent().Warp(destination->Position());
        GameMessages::Post("วาปออกนอกเมืองแล้ว", "Warped out of town");
    } else {
        GameMessages::Post(SceneTextLocalizer::Translate(gateName) + Loc::T(" — ยังไม่เปิดใช้งาน", " — not open yet"));
    }
}

}  // namespace game
