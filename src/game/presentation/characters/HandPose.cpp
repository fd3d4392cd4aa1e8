/*
 * Bends the finger joints in proportion to the tamer's speed. A costume change makes FindSegments
 * rebuild the joint list, with a rest rotation, a bending axis and a full angle for each joint.
 * OnLateFrame then eases one shared weight and applies it to them all; until a costume has been
 * announced the list is empty and nothing moves.
 */
#include "game/presentation/characters/HandPose.h"

#include "game/presentation/characters/BodySkin.h"
#include "game/presentation/characters/TamerAnimator.h"
#include "game/presentation/characters/TamerAppearance.h"

namespace game {
namespace {

constexpr float FistSpeed = 3.2f, LooseSpeed = .6f * FistSpeed;
constexpr float Relaxed = .2f;
constexpr float BlendSpeed = 8.f;
constexpr std::array FingerCurl = {60.f, 70.f, 60.f}, ThumbCurl = {35.f, 30.f, 25.f};
constexpr float ShortestAxis = 1e-4f;

}  // namespace

TIRVAST_COMPONENT(HandPose);

void HandPose::Describe(Fields& fields) {
    fields.Required("appearance", appearance);
    fields.Required("tamerAnimator", tamerAnimator);
}

void HandPose::OnEnable() {
    costumeChanged = appearance->Changed.Subscribe([this](const CostumeDef&) { FindSegments(); });
}

void HandPose::OnLateFrame() {
    if (segs.empty()) return;
    // The loose speed is 1.92 and the fist speed 3.2. At 2.56 the clench is .5, and the weight
    // heads for .6, halfway between .2 and 1.
    const float clench = engine::InverseLerp(LooseSpeed, FistSpeed, tamerAnimator->Speed());
    weight = Lerp(weight, Lerp(Relaxed, 1.f, clench), engine::EaseShare(BlendSpeed, Time::Delta()));
    for (const auto& [bone, rest, axis, angle] : segs) {
        // Starts from the stored rest rotation each time, so the bend does not pile up over
        // frames. At a weight of .2, a 70 degree joint bends 14 degrees.
        if (bone) bone->SetLocalRotation(rest * engine::AngleAxis(angle * weight, axis));
    }
}

void HandPose::FindSegments() {
    // The old segments point at the previous costume's bones, so they go even if the new model has
    // no skin.
    segs.clear();
    const auto skin = BodySkin::Of(appearance->CurrentAnimator()->Owner());
    if (!skin) return;
    for (const std::string hand : {"LeftHand", "RightHand"}) {
        const auto wrist = skin->FindBone(hand);
        if (!wrist) continue;
        for (const char* finger : {"Index", "Middle", "Ring", "Pinky"})
            AddFinger(*skin, hand + finger, wrist->RestPosition(), FingerCurl);
        AddFinger(*skin, hand + "Thumb", wrist->RestPosition(), ThumbCurl);
    }
}

// The arms hang at rest with their palms to the body, so a finger curls towards the body's middle.
void HandPose::AddFinger(const BodySkin& skin, const std::string& finger, const Vec3& wrist,
                         std::span<const float> angles) {
    std::vector<BodySkin::Bone> joints;
    for (std::size_t number = 1; number <= angles.size(); ++number) {
        if (const auto joint = skin.FindBone(finger + std::to_string(number))) joints.push_back(*joint);
    }

    // In the mesh's space, the side of the wrist tells which way the body's middle lies.
    const Vec3 inward = wrist.x >= 0.f ? -Axis::Right : Axis::Right;
    Vec3 previous = wrist;
    for (std::size_t index = 0; index < joints.size(); ++index) {
        const BodySkin::Bone& joint = joints[index];
        const Vec3 here = joint.RestPosition();
        // The last joint has no next one to point at, so it takes the direction from the joint
        // before it, or from the wrist if it is the only one.
        const Vec3 along = index + 1 < joints.size() ? joints[index + 1].RestPosition() - here : here - previous;
        previous = here;

        // The 3x3 part drops the translation, since only directions are carried into the joint's
        // space. Turning by a positive angle about the cross product swings the finger from along
        // towards inward.
        const glm::mat3 toJoint(joint.bindPose);
        const Vec3 axis = glm::cross(Normalized(toJoint * along), Normalized(toJoint * inward));
        // A finger that points straight inward or outward gives a cross product near zero, which
        // has no direction to normalize.
        if (glm::length(axis) < ShortestAxis) continue;
        segs.push_back({joint.entity, joint.entity->LocalRotation(), Normalized(axis), angles[index]});
    }
}

}  // namespace game
