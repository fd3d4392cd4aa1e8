#pragma once

#include "game/Prelude.h"
#include "game/boss/behaviour/BossState.h"

namespace game {

class SpermCellBoss;

/// An attack winds up over a warning on the ground, strikes, and recovers. Whatever it leaves to chance, it draws
/// before its first wait, so that the cue can carry it. The boss outlives the routine, which runs on it.
Routine RoutineFor(SpermCellBoss& boss, BossAttack attack);

Routine SlamRoutine(SpermCellBoss& boss);
Routine SweepRoutine(SpermCellBoss& boss);
Routine ChargeRoutine(SpermCellBoss& boss);
Routine WaveSlamRoutine(SpermCellBoss& boss);
Routine OrbRoutine(SpermCellBoss& boss);
Routine DoomRoutine(SpermCellBoss& boss);
Routine EruptionRoutine(SpermCellBoss& boss);
Routine CataclysmRoutine(SpermCellBoss& boss);
Routine BreathRoutine(SpermCellBoss& boss);

}  // namespace game
