#include "game/story/staging/TamerGetUp.h"

#include "game/presentation/characters/TamerAppearance.h"

namespace game {
namespace {

using Pose = TamerGetUp::Pose;

constexpr float GroundGap = .01f;
constexpr float SettleSeconds = .35f;
/// Each bone of the spine bends this much of the one below it.
constexpr float SpineFalloff = .32f;

struct BoneRole {
    std::string_view name;
    float radius;
    float Pose::* angle = nullptr;
    float share = 1.f;
};

constexpr BoneRole Roles[] = {
    {"Hips", .15f},
    {"Spine", .13f, &Pose::flex, 1.f / (1.f + SpineFalloff)},
    {"Spine1", .13f, &Pose::flex, SpineFalloff / (1.f + SpineFalloff)},
    {"Neck", 0.f, &Pose::head, .4f},
    {"Head", .12f, &Pose::head, .6f},
    {"LeftArm", .06f, &Pose::armBack},
    {"RightArm", .06f, &Pose::armBack},
    {"LeftHand", .05f},
    {"RightHand", .05f},
    {"LeftUpLeg", .09f, &Pose::thigh},
    {"RightUpLeg", .09f, &Pose::thigh},
    {"LeftLeg", .07f, &Pose::knee},
    {"RightLeg", .07f, &Pose::knee},
    {"LeftFoot", .07f},
    {"RightFoot", .07f},
};

}  // namespace

Pose Pose::Lerp(const Pose& a, const Pose& b, float t) {
    Pose blend{};
    for (const auto angle : {&Pose::pitch, &Pose::flex, &Pose::thigh, &Pose::knee, &Pose::armBack, &Pose::head}) {
        blend.*angle = engine::Lerp(a.*angle, b.*angle, t);
    }
    return blend;
}

void TamerGetUp::OnCreate() {
    TamerAppearance& appearance = *Owner().Get<TamerAppearance>();
    appearance.SetEnabled(false);
    visual = appearance.ModelRoot();
    visual->ForEachInTree([this](Entity& entity) { Bind(entity); });
}

void TamerGetUp::OnLateFrame() {
    visual->SetLocalPosition({});
    visual->SetLocalRotation(Euler(pose.pitch, 0.f, 0.f));
    float lowest = std::numeric_limits<float>::max();
    for (Bone& bone : bones) {
        if (bone.angle) Bend(bone);
        lowest = std::min(lowest, bone.entity->Position().y - bone.radius);
    }
    // The body turns about its hips, which stay over the spot where the tamer stands.
    const Vec3 spot = Owner().Position();
    visual->SetPosition(visual->Position() + Flat(spot - hips->Position()) + Axis::Up * (spot.y + GroundGap - lowest));
}

Routine TamerGetUp::To(Pose target, float seconds) {
    return Over(seconds, [this, from = pose, target](float u) { pose = Pose::Lerp(from, target, SmoothStep(u)); });
}

Routine TamerGetUp::Release() {
    SetEnabled(false);
    visual->SetLocalRotation(engine::NoRotation);
    Owner().Get<TamerAppearance>()->SetEnabled(true);
    co_await Over(SettleSeconds, [this, from = visual->LocalPosition()](float u) {
        visual->SetLocalPosition(from * (1.f - SmoothStep(u)));
    });
    Destroy();
}

void TamerGetUp::Bind(Entity& entity) {
    const std::string_view name = std::string_view(entity.name).substr(entity.name.rfind(':') + 1);
    const auto role = std::ranges::find(Roles, name, &BoneRole::name);
    if (role == std::end(Roles)) return;
    bones.push_back({entity, role->radius, role->angle, role->share});
    if (name == "Hips") hips = entity;
}

void TamerGetUp::Bend(Bone& bone) const {
    Entity& entity = *bone.entity;
    if (entity.LocalRotation() != bone.lastSet) bone.baseLocal = entity.LocalRotation();
    entity.SetLocalRotation(bone.baseLocal);
    entity.SetRotation(engine::AngleAxis(pose.*bone.angle * bone.share, Owner().Right()) * entity.Rotation());
    bone.lastSet = entity.LocalRotation();
}

}  // namespace game
