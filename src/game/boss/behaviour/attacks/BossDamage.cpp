/*
 * Picks the player side's fighters that a ground shape covers and takes health from them in
 * proportion to their maximum. Shapes are closures over copies of their geometry, so they may
 * outlive the values they were built from. Victims narrows the list from Exposed, and
 * ForEachVictim sends it through HurtPlayerSide, which shares with DoomKill the one place where
 * damage is dealt.
 */
#include "game/boss/behaviour/attacks/BossDamage.h"

#include "game/field/combat/TamerCombat.h"

namespace game::BossDamage {
namespace {

constexpr float DamageScale = 1.5f, TamerShare = .5f;
constexpr int DoomOverkill = 10;

bool IsTamer(const Combatant& fighter) {
    return fighter.Owner().Get<TamerCombat>();
}

// The cap on a tamer is Hp() - 1: at 30 health a blow of 50 becomes 29, and at 1 health it becomes
// 0.
void Deal(Combatant& boss, Combatant& victim, int amount) {
    victim.ApplyDamage(&boss, IsTamer(victim) ? std::min(amount, victim.Hp() - 1) : amount);
}

}  // namespace

Shape Circle(const Vec3& center, float radius) {
    return [=](const Vec3& point) { return FlatDistance(point, center) <= radius; };
}

Shape Ring(const Vec3& center, float radius, float halfWidth) {
    return [=](const Vec3& point) { return std::abs(FlatDistance(point, center) - radius) <= halfWidth; };
}

Shape Cone(const Vec3& apex, const Vec3& forward, float radius, float degrees, float hug) {
    return [=](const Vec3& point) {
        const float distance = FlatDistance(point, apex);
        // `degrees` is the whole opening, so 150 allows 75 to either side. The hug test comes
        // first and spares the angle test for points at the apex, from which no direction can be
        // taken.
        return distance <= radius &&
               (distance < hug || engine::AngleBetween(Flat(point - apex), Flat(forward)) <= degrees / 2.f);
    };
}

std::vector<Combatant*> Exposed(const Shape& shape) {
    std::vector<Combatant*> found;
    for (Combatant* fighter : Combatant::All()) {
        const bool local = fighter->faction == Faction::Player && !fighter->HitRelay;
        if (local && fighter->IsTargetable() && shape(fighter->Position())) found.push_back(fighter);
    }
    return found;
}

std::vector<Combatant*> Victims(const Shape& shape) {
    std::vector<Combatant*> found = Exposed(shape);
    std::erase_if(found, [](const Combatant* fighter) { return fighter->Invulnerable; });
    return found;
}

void HurtPlayerSide(Combatant& boss, Combatant& victim, float fraction) {
    if (IsTamer(victim)) fraction *= TamerShare;
    const float amount = victim.DamageTakenMultiplier() * fraction * DamageScale * static_cast<float>(victim.maxHp);
    // With 200 maximum health, a multiplier of 1 and a fraction of .3, a partner loses 90 and a
    // tamer 45. However small the fraction, a blow counts for at least 1 before the tamer's cap.
    Deal(boss, victim, std::max(1, base::RoundToInt(amount)));
}

void DoomKill(Combatant& boss, Combatant& victim) {
    Deal(boss, victim, DoomOverkill * std::max(victim.maxHp, victim.Hp()));
}

void ForEachVictim(Combatant& boss, const Shape& shape, float fraction, HitSet* already) {
    for (Combatant* victim : Victims(shape)) {
        // A second insert of the same id reports false and skips the blow. Without a set, a call
        // hurts whomever it finds.
        if (!already || already->insert(victim->Id()).second) HurtPlayerSide(boss, *victim, fraction);
    }
}

}  // namespace game::BossDamage
