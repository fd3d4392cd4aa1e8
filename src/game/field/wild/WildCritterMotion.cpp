/*
 * Moves a monster's visual each frame by a pose worked out from the time and the walking speed.
 * The pose is laid over the rest transform that OnCreate recorded, so nothing adds up from frame
 * to frame.
 */
#include "game/field/wild/WildCritterMotion.h"

namespace game {
namespace {

// The speed at which the gait reaches 1: walking at 1.1 gives .5, and anything above 2.2 stays at
// 1.
constexpr float FullGaitSpeed = 2.2f;

struct Pose {
    float lift = 0.f;
    Vec3 wobble{0.f};
    Vec3 scale{1.f};
};

/// `g` is the gait from 0 to 1, `t` the time and `a` the strength.
Pose PoseOf(core::Gait style, float g, double t, float a) {
    const auto wave = [t](float rate) { return static_cast<float>(std::sin(rate * t)); };
    // A rate that follows the gait would turn each change of speed into a jump of phase, so the two ends are blended.
    const auto stride = [&](float atRest, float gain) { return Lerp(wave(atRest), wave(atRest + gain), g); };
    switch (style) {
        case core::Gait::Sway: {
            const float f = stride(1.4f, 3.4f);
            return {std::abs(f) * .05f * a, {0.f, 0.f, (6.f * g + 2.f) * f * a}};
        }
        case core::Gait::Hop: {
            const float f = std::abs(stride(2.2f, 3.2f));
            // Flattest on the ground, where f is 0, and unscaled at the top, where it is 1. The
            // spread keeps the volume: at gait 1 and strength 1 the landing has a squash of .86
            // and a spread of about 1.078, and 1.078 * 1.078 * .86 is about 1. The squash must
            // stay above 0 for the root, so at full gait the strength has to be below about 7.
            const float squash = 1.f - .1f * (g + .4f) * (1.f - f) * a, spread = 1.f / std::sqrt(squash);
            return {(g + .35f) * f * .28f * a, {}, {spread, squash, spread}};
        }
        case core::Gait::Float:
            return {(.13f * wave(2.1f) + .04f * wave(3.7f)) * a, {12.f * g + 4.f * wave(1.3f), 0.f, 6.f * wave(1.7f)}};
        case core::Gait::Stomp: {
            // Multiplied by the whole gait, so a stomper at rest is still, while the other styles
            // keep an idle motion.
            const float f = g * stride(3.2f, 4.5f) * a;
            return {std::abs(f) * .07f, {f * 5.f, 0.f, f * 3.f}};
        }
    }
    return {};
}

}  // namespace

TIRVAST_COMPONENT(WildCritterMotion);

void WildCritterMotion::Describe(Fields& fields) {
    fields.Optional("amount", amount);
}

void WildCritterMotion::OnCreate() {
    agent = Owner().GetInParents<engine::NavAgent>();
    restPosition = Owner().LocalPosition();
    restRotation = Owner().LocalRotation();
    restScale = Owner().LocalScale();
    // A random head start of up to 20 seconds keeps monsters that were made together out of step.
    phase = Random().Value() * 20.f;
}

void WildCritterMotion::OnFrame() {
    const float gait =
        agent && agent->ActiveAndEnabled() ? Clamp01(glm::length(agent->Velocity()) / FullGaitSpeed) : 0.f;
    const Pose pose = PoseOf(style, gait, Time::Now() + phase, amount);
    Owner().SetLocalPosition(restPosition + Axis::Up * (hoverHeight + pose.lift));
    Owner().SetLocalRotation(restRotation * Euler(pose.wobble));
    Owner().SetLocalScale(restScale * pose.scale);
}

}  // namespace game
