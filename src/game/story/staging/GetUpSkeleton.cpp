/*
 * Bends the bones of a getting-up body on top of whatever pose they already have. Bind sorts the
 * bones by name into groups and must come first. Apply then shares out the angles of a pose among
 * the groups, and Rot remembers for each bone what it wrote, so that it can tell its own bend from
 * a new pose. LowestY reads the bones as they stand, so it belongs after Apply when the bent body
 * is to be measured.
 */
#include "game/story/staging/GetUpSkeleton.h"

#include "base/Text.h"

namespace game {
namespace {

/// Each bone of the spine bends this much of the one below it.
constexpr float SpineFalloff = .32f;
// Together they make 1, so a head carried by the neck turns by the whole angle.
constexpr float NeckShare = .4f, HeadShare = .6f;
constexpr float LeastUnit = .05f;
/// Below these a bone still holds the bend written last frame.
constexpr float UnchangedDegrees = .02f, UnchangedDot = .999999f;

enum class Role { End, Spine, Neck, Head, Arm, UpLeg, LowLeg };

struct Naming {
    std::string_view name;
    Role role;
    float radius;
};

// Names are compared whole with the result of Norm, so each entry must be lower-case and without a
// prefix.
constexpr Naming Names[] = {
    {"hips", Role::End, .15f},          {"spine", Role::Spine, .13f},      {"torso", Role::Spine, .13f},
    {"spine1", Role::Spine, .13f},      {"spine2", Role::Spine, .13f},     {"abdomen", Role::Spine, .13f},
    {"neck", Role::Neck, 0.f},          {"head", Role::Head, .12f},        {"leftarm", Role::Arm, .06f},
    {"rightarm", Role::Arm, .06f},      {"upperarm.l", Role::Arm, .06f},   {"upperarm.r", Role::Arm, .06f},
    {"lefthand", Role::End, .05f},      {"righthand", Role::End, .05f},    {"fist.l", Role::End, .05f},
    {"fist.r", Role::End, .05f},        {"leftfoot", Role::End, .07f},     {"rightfoot", Role::End, .07f},
    {"foot.l", Role::End, .07f},        {"foot.r", Role::End, .07f},       {"leftupleg", Role::UpLeg, .09f},
    {"rightupleg", Role::UpLeg, .09f},  {"upperleg.l", Role::UpLeg, .09f}, {"upperleg.r", Role::UpLeg, .09f},
    {"leftleg", Role::LowLeg, .07f},    {"rightleg", Role::LowLeg, .07f},  {"lowerleg.l", Role::LowLeg, .07f},
    {"lowerleg.r", Role::LowLeg, .07f},
};

int Depth(const Entity& entity) {
    int depth = 0;
    for (const Entity* above = entity.Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

bool EndsInFoot(Entity& leg) {
    bool found = false;
    leg.ForEachInTree([&](const Entity& below) { found = found || GetUpSkeleton::Norm(below.name).contains("foot"); });
    return found;
}

}  // namespace

GetUpPose GetUpPose::Lerp(const GetUpPose& a, const GetUpPose& b, float t) {
    GetUpPose blend{};
    // Each angle must be listed here, as one left out would stay 0 in the blend.
    for (const auto angle : {&GetUpPose::pitch, &GetUpPose::flex, &GetUpPose::thigh, &GetUpPose::knee,
                             &GetUpPose::armBack, &GetUpPose::head}) {
        blend.*angle = engine::Lerp(a.*angle, b.*angle, Clamp01(t));
    }
    return blend;
}

// Cuts after the last colon: "rig:LeftArm" becomes "leftarm", and a name without a colon is only
// put in lower case.
std::string GetUpSkeleton::Norm(std::string_view name) {
    const std::size_t colon = name.rfind(':');
    return base::ToLower(colon == std::string_view::npos ? name : name.substr(colon + 1));
}

void GetUpSkeleton::Bind(Entity& root) {
    *this = {};
    root.ForEachInTree([this](Entity& entity) {
        const std::string name = Norm(entity.name);
        const auto naming = std::ranges::find(Names, name, &Naming::name);
        if (naming == std::end(Names)) return;
        const Bone bone{.entity = entity, .radius = naming->radius};
        switch (naming->role) {
            case Role::End: ends.push_back(bone); break;
            case Role::Spine: spine.push_back(bone); break;
            case Role::Neck: neck = bone; break;
            case Role::Head: head = bone; break;
            case Role::Arm: arms.push_back(bone); break;
            case Role::UpLeg: upLegs.push_back(bone); break;
            case Role::LowLeg: lowLegs.push_back(bone); break;
        }
        if (name == "hips") hips = entity;
    });
    // Apply gives the first bone the largest share, so the order must run up from the hips,
    // whatever order the tree was walked in.
    std::ranges::stable_sort(spine, {}, [](const Bone& bone) { return Depth(*bone.entity); });
    // A body that fails this test keeps its legs as they are: Apply does not bend them and LowestY
    // leaves out their flesh, though not the feet.
    hasLegs = upLegs.size() >= 2 && lowLegs.size() >= 2 &&
              std::ranges::all_of(lowLegs, [](const Bone& leg) { return EndsInFoot(*leg.entity); });
    // Without hips the unit stays 1.
    if (hips) unit = std::max(LeastUnit, hips->WorldScale().y);
}

void GetUpSkeleton::Apply(const GetUpPose& pose, const Vec3& axis) {
    if (spine.empty()) return;
    float total = 0.f, weight = 1.f;
    for (std::size_t i = 0; i < spine.size(); ++i, weight *= SpineFalloff) total += weight;
    weight = 1.f;
    for (Bone& bone : spine) {
        // The shares add up to the whole flex. With three bones the weights are 1, .32 and .1024,
        // so a flex of 40 is split into about 28.1, 9 and 2.9 degrees.
        Rot(bone, pose.flex * weight / total, axis);
        weight *= SpineFalloff;
    }
    if (neck) Rot(*neck, NeckShare * pose.head, axis);
    if (head) Rot(*head, HeadShare * pose.head, axis);
    for (Bone& arm : arms) Rot(arm, pose.armBack, axis);
    if (!hasLegs) return;
    for (Bone& leg : upLegs) Rot(leg, pose.thigh, axis);
    for (Bone& leg : lowLegs) Rot(leg, pose.knee, axis);
}

float GetUpSkeleton::LowestY() const {
    float lowest = std::numeric_limits<float>::infinity();
    const auto rest = [&](const Bone& bone) {
        // The radius grows with the body: a hand at a height of .12 reaches down to .07 at unit 1,
        // and to .02 at unit 2.
        if (bone.entity) lowest = std::min(lowest, bone.entity->Position().y - bone.radius * unit);
    };
    std::ranges::for_each(ends, rest);
    std::ranges::for_each(spine, rest);
    if (head) rest(*head);
    std::ranges::for_each(arms, rest);
    if (!hasLegs) return lowest;
    std::ranges::for_each(upLegs, rest);
    std::ranges::for_each(lowLegs, rest);
    return lowest;
}

void GetUpSkeleton::Rot(Bone& bone, float degrees, const Vec3& axis) {
    Entity* entity = bone.entity;
    if (!entity) return;
    const Quat now = entity->LocalRotation();
    // A rotation still equal to the last one written means that nothing else has posed the bone,
    // so the old base holds. From a base of 10, a bend of 20 writes 30; a bend of 25 next frame
    // then gives 35, not 55. Any other rotation is a new pose and becomes the base. The dot is
    // taken without its sign, as a quaternion and its negative are the same rotation.
    const bool untouched = bone.lastSet && (engine::AngleBetween(now, *bone.lastSet) < UnchangedDegrees ||
                                            std::abs(glm::dot(now, *bone.lastSet)) > UnchangedDot);
    bone.baseLocal = untouched ? bone.baseLocal : now;
    // Back to the base before bending, so a bend of zero restores the pose.
    entity->SetLocalRotation(bone.baseLocal);
    if (std::abs(degrees) > .001f) entity->SetRotation(engine::AngleAxis(degrees, axis) * entity->Rotation());
    bone.lastSet = entity->LocalRotation();
}

}  // namespace game
