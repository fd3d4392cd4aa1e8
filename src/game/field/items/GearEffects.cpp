/*
 * Reads the worn gear afresh at each tick and sets the resulting multipliers on the fighters, so
 * putting a piece on or off needs no event to take effect. The tamer gets the body side of its own
 * gear, while the partner that is out strikes with the gear of both. Health regained is measured
 * by the time since the last tick.
 */
#include "game/field/items/GearEffects.h"

#include "core/items/GearRules.h"
#include "game/field/combat/SpPool.h"
#include "game/field/combat/TamerCombat.h"
#include "game/field/items/WornGear.h"
#include "game/field/movement/TamerMotor.h"
#include "game/field/party/PartyFieldController.h"

namespace game {
namespace {

using core::GearRules, core::GearTotals;
using enum core::GearStat;

constexpr double TickSeconds = .25;
// After a gap of 5 seconds between ticks, 1 second of healing is given.
constexpr double LongestRegenSeconds = 1;

/// `body` protects and carries the fighter; `weapons` is what it strikes with.
void Dress(Combatant& fighter, const GearTotals& body, const GearTotals& weapons) {
    // The arguments are all floats told apart by position alone, so a swapped pair would still
    // compile.
    fighter.SetGear(static_cast<float>(GearRules::MaxHpMultiplier(body[MaxHp])),
                    static_cast<float>(GearRules::DamageTaken(body)),
                    static_cast<float>(GearRules::EvadeChance(body[Evasion])),
                    static_cast<float>(GearRules::MoveSpeed(body[MoveSpeed])),
                    static_cast<float>(GearRules::AttackMultiplier(weapons[Attack])),
                    static_cast<float>(GearRules::CritChance(weapons[Crit], weapons[Luck])),
                    static_cast<float>(GearRules::AttackRate(weapons[AttackSpeed])));
}

}  // namespace

TIRVAST_COMPONENT(GearEffects);

void GearEffects::Describe(Fields& fields) {
    fields.Required("tamer", tamer);
    fields.Required("party", party);
}

void GearEffects::OnFrame() {
    if (Time::Real() < nextTick) return;
    nextTick = Time::Real() + TickSeconds;

    // Ticks follow real time but healing follows Time::Now, so nothing is healed while that clock
    // stands still. The first tick has no predecessor and counts 0 seconds.
    const double since = std::exchange(lastRegenTime, Time::Now()).value_or(Time::Now());
    const double seconds = std::min(Time::Now() - since, LongestRegenSeconds);
    const WornGear gear = WornGear::Current();
    DressTamer(gear, seconds);
    DressPartners(gear, seconds);
}

void GearEffects::DressTamer(const WornGear& gear, double seconds) {
    Combatant& fighter = tamer->Self();
    // Has to come before the exchange below, which moves the speed multiplier to the motor and
    // leaves 1 on the fighter.
    Dress(fighter, gear.tamer, {});
    // The tamer's pace is its motor's affair.
    tamer->Owner().Get<TamerMotor>()->GearSpeedMultiplier = std::exchange(fighter.GearSpeedMultiplier, 1.f);
    const GearTotals both = gear.Both();
    tamer->Pool().SetBonus(base::RoundToInt(both[MaxSp]), static_cast<float>(both[SpRegen]));
    tamerRegen.Give(fighter, gear.tamer[HpRegen] * seconds);
}

void GearEffects::DressPartners(const WornGear& gear, double seconds) {
    for (Combatant* fighter : Combatant::All()) {
        if (&fighter->Owner() == party->ActiveBody()) {
            Dress(*fighter, gear.partner, gear.Both());
            partnerRegen.Give(*fighter, gear.partner[HpRegen] * seconds);
        } else if (fighter->Owner().IsWithin(party->Owner())) {
            // Empty totals take back what a party member was given while it was out.
            Dress(*fighter, {}, {});
        }
    }
}

void GearEffects::Regeneration::Give(Combatant& fighter, double amount) {
    if (amount <= 0) return;
    carry += amount;
    const int whole = base::FloorToInt(carry);
    // At 3 points a second a tick brings .75: the first heals 0, the second reaches 1.5, heals 1
    // and keeps .5. Points due while the fighter is down are lost, not saved up.
    carry -= whole;
    if (!fighter.IsDead() && !fighter.IsExhausted) fighter.SetNetworkHp(fighter.Hp() + whole);
}

}  // namespace game
