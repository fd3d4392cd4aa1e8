#pragma once

#include "game/boss/behaviour/SpermCellBoss.h"
#include "game/boss/behaviour/attacks/BossAttacks.h"
#include "game/boss/behaviour/attacks/BossDamage.h"
#include "game/presentation/effects/boss/BossFx.h"
#include "game/presentation/effects/boss/BossVfx.h"

/// The steps that all attacks are made of.
namespace game::AttackSteps {

/// Stands still, and answers with how long the wind-up takes in this phase.
float BeginWindup(SpermCellBoss& boss, float normalSeconds);
/// Turns towards the target for one frame, if there is one.
void Aim(const SpermCellBoss& boss, float degreesPerSecond);
/// Lays a warning at the boss's feet, pointing along `direction`.
void Follow(const SpermCellBoss& boss, const Telegraph& warning, const Vec3& direction);
void Strike(SpermCellBoss& boss, const Telegraph& warning, const BossPose& pose);

/// `Winded` slumps, which invites the players to hit back.
enum class Recovery { Steady, Winded };
/// Clears away what the attack has made, rests, and takes up the pursuit again.
Routine Recover(SpermCellBoss& boss, float seconds, Recovery recovery);

}  // namespace game::AttackSteps
