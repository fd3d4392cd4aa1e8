/*
 * Holds what a boss shares between the authority and its puppets. DrawMove and Spot fill the seed
 * and spots that a cue carries, and ReplayMove puts them back so that Spot returns the same
 * places.
 */
#include "game/boss/behaviour/BossReplica.h"

#include "game/field/combat/Combatant.h"

namespace game {
namespace {

constexpr double OwnHitsHoldFor = .7, PerfectArrivesWithin = 2.5;
constexpr float SnapBeyond = 6.f, WalkBeyond = .5f, CatchUpPace = 1.2f;

}  // namespace

void BossReplica::DrawMove() {
    moveSeed = Random().Range(1, std::numeric_limits<std::int32_t>::max());
    spots.clear();
}

void BossReplica::ReplayMove(const BossCue& cue) {
    moveSeed = cue.seed;
    spots = cue.spots;
}

Vec3 BossReplica::Spot(std::size_t index, const std::function<Vec3()>& make) {
    // A new spot is appended whatever its index, so skipping one would store it under the wrong
    // number.
    return index < spots.size() ? spots[index] : spots.emplace_back(make());
}

void BossReplica::TakeHp(Combatant& self, int hp) const {
    // Lower health is taken at once; higher health waits until .7 seconds have passed since the
    // last local hit.
    if (hp < self.Hp() || Time::Real() - lastLocalHit > OwnHitsHoldFor) self.SetNetworkHp(hp);
}

void BossReplica::PuppetFollow(const BossMotor& motor, const Combatant* target, bool phase2) const {
    if (!pose) return;
    const float behind = FlatDistance(motor.Position(), pose->position);
    if (behind > SnapBeyond) return motor.SnapTo(pose->position, pose->yaw);
    if (behind > WalkBeyond)
        motor.WalkTo(pose->position, BossMotor::WalkSpeed(phase2) * CatchUpPace);
    else
        motor.StopMoving();
    motor.FaceSmooth(target ? motor.Towards(target->Position()) : engine::DirectionOfYaw(pose->yaw));
}

bool BossReplica::ClaimPerfect() {
    // The exchange spends the strike, so a second claim measures from LongAgo and fails.
    return Time::Now() - std::exchange(doomStrikeAt, LongAgo) <= PerfectArrivesWithin;
}

}  // namespace game
