/*
 * Keeps a model's shoes on the ground. The constructor measures how far each foot and toe bone
 * stands above the bottom of the body mesh at rest; Settle then finds the lowest sole in the
 * current pose, casts a ray for the ground and moves the model part of the way. Without a skin or
 * any foot bones, Settle does nothing.
 */
#include "game/presentation/characters/Footing.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/field/combat/Combatant.h"
#include "game/presentation/characters/BodySkin.h"

namespace game {
namespace {

constexpr float SnapSpeed = 18.f;
constexpr float MaxSnap = .6f;
constexpr float ProbeHeight = 1.f, ProbeLength = 3.f;
constexpr std::array FootBones = {"LeftFoot", "RightFoot", "LeftToeBase", "RightToeBase"};

std::optional<float> GroundHeight(const Entity& walker, Footing::Fighters fighters) {
    // The ray starts 1 above the walker and is 3 long, so it finds ground from 1 above the
    // walker's position to 2 below it.
    const engine::Ray down{walker.Position() + Axis::Up * ProbeHeight, -Axis::Up};
    for (const auto& hit : engine::Physics::RaycastAll(down, ProbeLength, {.layers = engine::AllLayers})) {
        const Entity& under = hit.collider->Owner();
        const bool ignored = fighters == Footing::Fighters::AreIgnored && under.GetInParents<Combatant>();
        if (!ignored && !under.IsWithin(walker)) return hit.point.y;
    }
    return std::nullopt;
}

}  // namespace

Footing::Footing(Entity& model) : model(&model) {
    const auto skin = BodySkin::Of(model);
    if (!skin) return;
    const Entity& body = skin->Renderer().Owner();
    const float bottom = skin->Renderer().mesh->LocalBounds().Transformed(body.WorldMatrix()).min.y;
    for (const std::string_view name : FootBones) {
        if (const auto bone = skin->FindBone(name))
            feet.push_back({bone->entity, std::max(0.f, body.ToWorld(bone->RestPosition()).y - bottom)});
    }
}

void Footing::Settle(const Entity& walker, Fighters fighters) const {
    const auto sole = LowestSole();
    const auto ground = sole ? GroundHeight(walker, fighters) : std::nullopt;
    if (!ground) return;
    // With the ground 1 below the sole the correction is cut to -.6, and the frame moves only an
    // eased share of that.
    const float correction = std::clamp(*ground - *sole, -MaxSnap, MaxSnap);
    model->SetPosition(model->Position() + Axis::Up * correction * engine::EaseShare(SnapSpeed, Time::Delta()));
}

std::optional<float> Footing::LowestSole() const {
    std::optional<float> lowest;
    for (const auto& [bone, sole] : feet) {
        if (!bone) continue;
        const float height = bone->Position().y - sole;
        // The first live bone is compared with itself, which starts the minimum.
        lowest = std::min(height, lowest.value_or(height));
    }
    return lowest;
}

}  // namespace game
