#pragma once

#include "game/Prelude.h"

namespace game {

class SpermCellBoss;

/// The timed states of a boss that are no attacks. The boss outlives them, since they run on it.
Routine IntroRoutine(SpermCellBoss& boss);
Routine StaggerRoutine(SpermCellBoss& boss);
Routine PhaseShiftRoutine(SpermCellBoss& boss);
Routine DeathRoutine(SpermCellBoss& boss);

}  // namespace game
