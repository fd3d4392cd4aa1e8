/*
 * Turns an attack's number into its routine.
 */
#include "game/boss/behaviour/attacks/BossAttacks.h"

namespace game {

Routine RoutineFor(SpermCellBoss& boss, BossAttack attack) {
    // The order must match BossAttack, since the number is the index; a number past the end gets
    // the orb attack.
    static constexpr std::array Routines{SlamRoutine, SweepRoutine,    ChargeRoutine,    WaveSlamRoutine, OrbRoutine,
                                         DoomRoutine, EruptionRoutine, CataclysmRoutine, BreathRoutine};
    const std::size_t number = std::to_underlying(attack);
    return number < Routines.size() ? Routines[number](boss) : OrbRoutine(boss);
}

}  // namespace game
