/*
 * Poses a body bone by bone from code. The constructor looks the bones up by name and records each
 * one's rest rotation relative to the root. Step then turns the pose into one angle per pivot,
 * adds breathing, gait and hair, eases each bone towards its angle and writes the rotations from
 * the top of the hierarchy down. Easing, gait speed and walk phase carry over between calls, so
 * Step belongs in every frame.
 */
#include "game/boss/behaviour/body/BossSkeleton.h"

namespace game {
namespace {

using engine::EaseShare;

constexpr std::string_view TrunkBones[] = {"Hips", "Spine", "Chest", "Neck", "Head"};
constexpr std::string_view LimbBones[] = {"UpperArm", "LowerArm", "UpperLeg", "LowerLeg"};
constexpr std::string_view HairBones[] = {"HairA.1", "HairA.2", "HairA.3", "HairA.4", "HairA.5",
                                          "HairA.6", "HairB.1", "HairB.2", "HairB.3", "HairB.4"};

constexpr float GaitRate = 5.f, HairRate = 6.f, HipsRate = 9.f;
/// Turning on the spot counts as walking: this many degrees as one metre.
constexpr float DegreesPerMetre = 70.f, FastestShuffle = 1.6f;
constexpr float FullStrideSpeed = 2.4f, RadiansPerMetre = 2.2f, LeastStride = .01f;

}  // namespace

BossSkeleton::BossSkeleton(Entity& root) : root(root), lastYaw(root.Yaw()) {
    std::array<Entity*, PivotCount> pivots{};
    auto next = pivots.begin();
    for (const auto name : TrunkBones) *next++ = root.Descendant(name);
    // A limb bone is used only as a pair. If one side is missing both slots stay null, and the
    // angles worked out for them later reach no bone.
    for (const auto name : LimbBones) {
        Entity* left = root.Descendant(fmt::format("{}.L", name));
        Entity* right = root.Descendant(fmt::format("{}.R", name));
        if (!left || !right)
            left = right = nullptr;
        else if (root.ToLocal(left->Position()).x < root.ToLocal(right->Position()).x)
            std::swap(left, right);
        *next++ = left;
        *next++ = right;
    }
    // Strands that are found fill the hair slots without gaps, so a body with three of them uses
    // the first three.
    for (const auto name : HairBones) {
        if (Entity* strand = root.Descendant(name)) *next++ = strand;
    }
    Collect(root, pivots, {});
    hips = pivots[Hips];
    if (hips) hipsRest = root.ToLocal(hips->Position());
}

// Visits an entity before its children, so a bone's `above` is already in the list. It is an index
// because a growing vector may move its elements.
void BossSkeleton::Collect(Entity& entity, const std::array<Entity*, PivotCount>& pivots,
                           std::optional<std::size_t> above) {
    if (const auto found = std::ranges::find(pivots, &entity); found != pivots.end()) {
        const int pivot = static_cast<int>(found - pivots.begin());
        bones.push_back({pivot, entity, above, glm::inverse(root->Rotation()) * entity.Rotation()});
        above = bones.size() - 1;
    }
    for (Entity* child : entity.Children()) Collect(*child, pivots, above);
}

void BossSkeleton::Step(const BossPose& pose, bool walking, float groundSpeed) {
    const float dt = Time::Delta();
    // Takes the shortest way round, so going from 359 to 1 degree counts as 2. The yaw is stored
    // even while the boss stands, or the first walking step would count all the turning since.
    const float turned = std::abs(engine::DeltaAngle(lastYaw, root->Yaw()));
    lastYaw = root->Yaw();
    // Turning 35 degrees in half a second gives a shuffle of 1 metre per second. A frame of no
    // length must not be divided by.
    const float shuffle = dt > 0.f ? std::min(turned / dt / DegreesPerMetre, FastestShuffle) : 0.f;
    gaitSpeed = Lerp(gaitSpeed, walking ? std::max(groundSpeed, shuffle) : 0.f, EaseShare(GaitRate, dt));
    walkPhase += gaitSpeed * dt * RadiansPerMetre;
    // The easing only approaches zero, so a stride below one hundredth is cut off to let the legs
    // come to rest.
    const float stride = gaitSpeed / FullStrideSpeed > LeastStride ? Clamp01(gaitSpeed / FullStrideSpeed) : 0.f;

    Angles angles = AnglesOf(pose);
    AddLife(angles, stride);
    for (Bone& bone : bones) {
        bone.smooth = Lerp(bone.smooth, angles[bone.pivot], EaseShare(bone.pivot >= Hair ? HairRate : pose.speed, dt));
        // Rest rotations are relative to the root, not the parent, so each bone takes on the bend
        // of the one above it. That bend must already be this frame's, which is why parents come
        // first.
        bone.bend = (bone.above ? bones[*bone.above].bend : engine::NoRotation) * Euler(bone.smooth);
        bone.entity->SetRotation(root->Rotation() * bone.bend * bone.rest);
    }

    hipsDrop = Lerp(hipsDrop, pose.hipsDrop, EaseShare(HipsRate, dt));
    const float bob = stride * (.07f * std::abs(std::sin(walkPhase)) + .02f);
    // Starts from the rest position each time, so drop and bob don't pile up.
    if (hips) hips->SetPosition(root->ToWorld(hipsRest - Axis::Up * (hipsDrop + bob)));
}

void BossSkeleton::Rest() {
    // Clears only the eased angles. The bones themselves turn at the next Step.
    for (Bone& bone : bones) bone.smooth = Vec3(0.f);
}

BossSkeleton::Angles BossSkeleton::AnglesOf(const BossPose& pose) {
    // Keeps the pitch and flips yaw and roll: (10, 5, -20) on one arm becomes (10, -5, 20) on the
    // other.
    constexpr Vec3 Mirror{1.f, -1.f, -1.f};
    Angles angles{};
    angles[Spine] = pose.spine;
    angles[Chest] = pose.chest;
    angles[Head] = pose.head;
    angles[ArmUpperL] = pose.upperArms;
    angles[ArmUpperR] = pose.upperArms * Mirror;
    angles[ArmLowerL] = pose.lowerArms;
    angles[ArmLowerR] = pose.lowerArms * Mirror;
    for (const int side : {0, 1}) {
        angles[LegUpperL + side].x = pose.upperLegs[side];
        angles[LegLowerL + side].x = pose.lowerLegs[side];
    }
    return angles;
}

void BossSkeleton::AddLife(Angles& angles, float stride) const {
    const auto now = static_cast<float>(Time::Now());
    const float breath = std::sin(1.6f * now);
    const float swing = stride * std::sin(walkPhase), lift = std::cos(walkPhase);
    for (const int side : {0, 1}) {
        const float sign = side == 0 ? 1.f : -1.f;
        angles[ArmUpperL + side] += sign * Vec3(-20.f * swing, 0.f, 1.5f * breath);
        angles[LegUpperL + side].x += sign * 30.f * swing;
        // Each knee bends while its own thigh's pitch is falling, so the two take turns. At full
        // stride the bend runs from 7 to 59 degrees.
        angles[LegLowerL + side].x += stride * (52.f * std::max(-sign * lift, 0.f) + 7.f);
    }
    angles[Chest].x += 1.8f * breath;
    angles[Hips].y += 6.f * swing;
    angles[Spine] += Vec3(6.f * stride, -10.f * swing, 0.f);
    angles[Head] += Vec3(-2.f * stride, 3.f * swing, 0.f);
    for (int strand = 0; strand < HairStrands; ++strand) {
        const auto i = static_cast<float>(strand);
        angles[Hair + strand] = {10.f * stride + 6.f * std::sin(1.7f * now + .9f * i), 4.f * std::sin(1.3f * now + i),
                                 0.f};
    }
}

}  // namespace game
