/*
 * Moves a boss's orbs in straight lines until they touch someone or their life runs out. SpawnOrb
 * fills the list, UpdateOrbs steps it by the frame's time, and Clear ends all flights at once.
 */
#include "game/boss/behaviour/attacks/BossOrbs.h"

#include "engine/render/resources/Primitives.h"
#include "game/boss/behaviour/attacks/BossDamage.h"
#include "game/presentation/effects/toolkit/FxMesh.h"

namespace game {
namespace {

constexpr float Size = .75f, Height = 1.3f, StartsOut = 1.4f;
// Together these let an orb fly about 21 units.
constexpr float Speed = 7.5f, Life = 2.8f;
constexpr float Reach = 1.f, ChestHeight = .7f, Damage = .2f;

}  // namespace

void BossOrbs::SpawnOrb(const Vec3& bossPosition, const Vec3& direction) {
    Entity& orb = Entity::Create("BossOrb");
    orb.SetPosition(bossPosition + Axis::Up * Height + direction * StartsOut);
    orb.SetLocalScale(Size);
    AddEffectMesh(orb, engine::MeshOf(engine::Primitive::Sphere), Assets::Find<engine::Material>("Boss/Orb"));
    orbs.push_back({orb, direction, Life});
}

void BossOrbs::UpdateOrbs(Combatant& boss) {
    // Orbs destroyed in the loop below are dropped here by a later update, since erasing them
    // there would upset the iteration.
    std::erase_if(orbs, [](const Orb& orb) { return !orb.entity; });
    for (Orb& orb : orbs) {
        orb.life -= Time::Delta();
        const Vec3 at = orb.entity->Position() + orb.direction * (Speed * Time::Delta());
        orb.entity->SetPosition(at);
        // This shape measures in all three dimensions, from the chest. On level ground an orb
        // flies .6 above chest height, which leaves a reach of .8 along the ground.
        const auto touched = BossDamage::Victims(
            [&](const Vec3& feet) { return glm::distance(feet + Axis::Up * ChestHeight, at) <= Reach; });
        // An orb is spent on one victim, even if it touches several.
        if (!touched.empty()) BossDamage::HurtPlayerSide(boss, *touched.front(), Damage);
        if (!touched.empty() || orb.life <= 0.f) orb.entity->Destroy();
    }
}

void BossOrbs::Clear() {
    for (const Orb& orb : std::exchange(orbs, {})) {
        if (orb.entity) orb.entity->Destroy();
    }
}

}  // namespace game
