/*
 * Turns the right arm towards the sky after finding its bones by name, as far as the weight asks.
 * The bones are kept between frames and searched for again once the arm is gone or inactive, as
 * after a change of model.
 */
#include "game/presentation/characters/TamerRaiseHand.h"

namespace game {
namespace {

constexpr float LeastWeight = .001f;
constexpr float UnboundHeight = 1.9f;
/// Where the arm points, in the tamer's own space.
constexpr Vec3 Skyward{.1f, 1.f, .18f};

}  // namespace

TIRVAST_COMPONENT(TamerRaiseHand);

void TamerRaiseHand::OnLateFrame() {
    if (weight <= LeastWeight || !Bind()) return;
    const Vec3 direction = Normalized(Owner().Rotation() * Skyward);
    // The upper arm goes first, since turning it moves the forearm and hand whose positions the
    // second call reads.
    Aim(*arm, *fore, direction);
    Aim(*fore, *hand, direction);
}

Vec3 TamerRaiseHand::HandPosition() const {
    return hand ? hand->Position() : Owner().Position() + Axis::Up * UnboundHeight;
}

bool TamerRaiseHand::Bind() {
    if (arm && fore && hand && arm->ActiveInHierarchy()) return true;
    Owner().ForEachInTree([this](Entity& bone) {
        if (!bone.ActiveInHierarchy()) return;
        if (bone.name == "tamerrig:RightArm") arm = &bone;
        if (bone.name == "tamerrig:RightForeArm") fore = &bone;
        if (bone.name == "tamerrig:RightHand") hand = &bone;
    });
    return arm && fore && hand;
}

void TamerRaiseHand::Aim(Entity& bone, const Entity& child, const Vec3& direction) const {
    const Quat turn = engine::FromToRotation(child.Position() - bone.Position(), direction);
    // A weight of .5 makes half the turn, applied in world space on top of the animated rotation.
    bone.SetRotation(engine::Slerp(engine::NoRotation, turn, weight) * bone.Rotation());
}

}  // namespace game
