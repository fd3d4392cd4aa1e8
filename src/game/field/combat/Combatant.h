#pragma once

#include "core/combat/Element.h"
#include "core/combat/Faction.h"
#include "core/combat/StatusSet.h"
#include "core/tables/Species.h"
#include "game/Prelude.h"

namespace game {

using core::Element, core::Faction, core::StatusKind;

/// Anything that fights: the tamer, a partner, a wild monster, a boss, or another player's stand-in.
class Combatant final : public Component {
public:
    /// Every enabled fighter, in the order in which they were enabled. Copy it before a loop that may hide one.
    static const std::vector<Combatant*>& All() { return active; }
    /// Among equally near ones, the one enabled last.
    static Combatant* FindNearestEnemy(const Vec3& from, Faction faction, float radius);

    static inline Event<Combatant& /*target*/, Combatant* /*source*/, int /*damage*/, bool /*critical*/> AnyDamaged;
    static inline Event<Combatant&> AnyDied;
    static inline Event<Combatant&, int /*amount*/> AnyHealed;
    static inline Event<Combatant& /*target*/, Combatant& /*attacker*/> AnyEvaded;
    static inline Event<Combatant&, StatusKind> AnyStatusApplied;

    Event<Combatant* /*source*/, int /*damage*/> Damaged;
    Event<Combatant&> Died;

    /// Asked before a lethal hit; true holds the fighter at 1 HP.
    std::function<bool(Combatant&)> DeathIntercept;
    /// When set, hits go here instead of being resolved.
    std::function<void(Combatant& source, float power)> HitRelay;

    std::string displayName = "Combatant";
    Faction faction = Faction::Wild;
    Element element = Element::None;
    /// Level-1 values until the fighter is created or given a level; scaled from then on.
    int maxHp = 100, attack = 20, defense = 10;
    int Level = 1;

    float AttackMultiplier = 1.f;
    float GearAttackMultiplier = 1.f, GearDamageTakenMultiplier = 1.f, GearSpeedMultiplier = 1.f;
    float AttackRateMultiplier = 1.f, CritChance = 0.f, EvadeChance = 0.f;
    /// Collapsed and waiting for rescue: neither a target nor hurt.
    bool IsExhausted = false;
    bool Invulnerable = false;
    /// Held by a capture, and so no target.
    bool IsCaptive = false;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    Vec3 Position() const { return Owner().Position(); }
    int Hp() const { return hp; }
    float Hp01() const { return maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0.f; }
    bool IsDead() const { return hp <= 0; }
    bool IsTargetable() const { return !IsDead() && !IsExhausted && !IsCaptive && ActiveAndEnabled(); }
    bool IsEnemyOf(const Combatant* other) const { return other && other->faction != faction; }

    int EffectiveAttack() const;
    float DamageTakenMultiplier() const { return static_cast<float>(status.DamageTakenMultiplier(Time::Now())); }
    float SpeedMultiplier() const {
        return static_cast<float>(status.SpeedMultiplier(Time::Now())) * GearSpeedMultiplier;
    }

    /// Rolls evasion, a critical hit and the damage. These three answer with the amount.
    int TakeHit(Combatant* source, float power);
    int ApplyDamage(Combatant* source, int damage);
    int Heal(int amount);
    /// Also raises the dead, and tells no one.
    void HealFull() { hp = maxHp; }
    void Kill();

    /// Takes a species' name and level-1 stats, at full health.
    void Become(std::string name, Element kind, const core::FighterStats& stats);
    void ApplyLevel(int newLevel);
    void SetGear(float maxHpMultiplier, float damageTaken, float evade, float speed, float gearAttack, float crit,
                 float attackRate);
    void SetGearMaxHp(float multiplier);

    void ApplyStatus(const core::StatusPreset& preset);
    bool HasAnyStatus() const { return status.Count() > 0; }
    bool HasStatus(StatusKind kind) const { return status.Has(kind, Time::Now()); }
    float StatusRemaining(StatusKind kind) const { return static_cast<float>(status.Remaining(kind, Time::Now())); }
    void ClearStatus() { status.Clear(); }

    void ConfigureProxy(Faction side, std::string name, int fullHp);
    void SetNetworkHp(int value) { hp = std::clamp(value, 0, maxHp); }

    /// The part of the body that a hit squashes.
    void SetHitVisual(Entity* visual);

private:
    static constexpr float PunchSeconds = .18f;

    struct BaseStats {
        int maxHp, attack, defense;
    };

    const BaseStats& CaptureBaseStats();
    void Rescale(int newMaxHp);
    int Deal(Combatant* source, int damage, bool critical);
    void Die();
    void EndPunch();

    static inline std::vector<Combatant*> active;

    int hp = 0;
    std::optional<BaseStats> baseStats;
    float gearHp = 1.f;
    core::StatusSet status;
    Ref<Entity> hitVisual;
    Vec3 visualBaseScale{1.f};
    float punchTimer = 0.f;
};

/// Whether there is a fighter, and it can be fought.
inline bool Targetable(const Combatant* fighter) {
    return fighter && fighter->IsTargetable();
}

}  // namespace game
