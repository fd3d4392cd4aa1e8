/*
 * Tips its entity downwind each frame, by a lean that grows with the wind and a sine wobble,
 * always on top of the rest rotation taken at creation.
 */
#include "game/world/scenery/WindSway.h"

#include "game/world/atmosphere/WindField.h"

namespace game {
namespace {

constexpr Vec3 PhasePerMetre{.37f, 0.f, .21f};
constexpr float RateInCalm = .8f;

}  // namespace

TIRVAST_COMPONENT(WindSway);

void WindSway::Describe(Fields& fields) {
    fields.Optional("lean", lean);
    fields.Optional("wobble", wobble);
    fields.Optional("frequency", frequency);
}

void WindSway::OnCreate() {
    restRotation = Owner().LocalRotation();
    phase = glm::dot(Owner().Position(), PhasePerMetre);
}

void WindSway::OnFrame() {
    const float wind = WindField::Strength(Owner().Position());
    phase = engine::Repeat(phase + (RateInCalm + wind) * frequency * Time::Delta(), engine::Tau);

    // Up crossed with the wind is a level axis square to it, so a turn about it tips the top
    // downwind.
    Vec3 hinge = glm::cross(Axis::Up, WindField::Direction());
    // The axis is in world space but a local rotation is set, so it is brought into the parent's
    // space.
    if (const Entity* parent = Owner().Parent()) hinge = glm::inverse(parent->Rotation()) * hinge;
    // By default a wind of 1 bobs between 3.5 and 8.5 degrees.
    Owner().SetLocalRotation(engine::AngleAxis(wind * (lean + wobble * std::sin(phase)), hinge) * restRotation);
}

}  // namespace game
