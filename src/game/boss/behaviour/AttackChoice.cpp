/*
 * Chooses a boss's next attack: timed rules come first, in their order, then a draw by distance.
 * Each choice updates `lastAttack` and `repeats`, which later draws read to limit repetition.
 */
#include "game/boss/behaviour/AttackChoice.h"

#include "game/Prelude.h"

namespace game {
namespace {

using enum BossAttack;

constexpr float CloseRange = 6.5f, FarRange = 9.5f;
constexpr float MidRangeChargeChance = .35f;
/// The first phase draws from the first two.
constexpr BossAttack CloseAttacks[] = {Slam, Sweep, WaveSlam, Orb, Doom};
constexpr float BreathBelow = .28f, EruptionBelow = .5f, EruptionBelowInPhase2 = .58f;

}  // namespace

std::optional<BossAttack> AttackChoice::ChooseAttack(float distance, BossVariant kind, bool phase2) {
    const double now = Time::Now();
    for (Timed& rule : timed) {
        // The first call only starts the clocks, so the doom comes 18 seconds after it at the
        // earliest.
        if (!rule.readyAt) rule.readyAt = now + rule.firstAfter;
        if (distance >= rule.reach || now < *rule.readyAt) continue;
        rule.readyAt = now + (phase2 ? rule.everyInPhase2 : rule.every);
        repeats = 0;
        return lastAttack = rule.attack;
    }

    const bool close = distance <= CloseRange;
    // Between 6.5 and 9.5 it charges with a chance of 35% and otherwise picks nothing; beyond that
    // it charges every time.
    if (!close && distance <= FarRange && Random().Value() >= MidRangeChargeChance) return {};
    const BossAttack pick = close ? DrawClose(kind, phase2) : Charge;
    Replayed(pick);
    return pick;
}

void AttackChoice::Replayed(BossAttack attack) {
    repeats = attack == lastAttack ? repeats + 1 : 0;
    lastAttack = attack;
}

BossAttack AttackChoice::DrawClose(BossVariant kind, bool phase2) const {
    BossAttack pick = CloseAttacks[Random().Range(0, phase2 ? static_cast<int>(std::size(CloseAttacks)) : 2)];
    // After two Slams a third becomes a Sweep. The dragon's own attacks are drawn later and may
    // repeat.
    if (pick == lastAttack && repeats >= 1) pick = pick == Slam ? Sweep : Slam;
    if (kind != BossVariant::Dragon) return pick;

    // In the first phase this gives 28% Breath, 22% Eruption and 50% the earlier pick; in the
    // second 28, 30 and 42.
    const float draw = Random().Value();
    if (draw < BreathBelow) return Breath;
    return draw < (phase2 ? EruptionBelowInPhase2 : EruptionBelow) ? Eruption : pick;
}

}  // namespace game
