#pragma once

#include "game/boss/behaviour/body/BossMotor.h"
#include "game/boss/net/BossCue.h"

namespace game {

class Combatant;

/// What keeps the copies of a boss alike: the chance in the current move, and on a puppet the latest snapshot.
class BossReplica {
public:
    /// The authority draws a move's seed and spots; a puppet is told them.
    void DrawMove();
    void ReplayMove(const BossCue& cue);
    /// The move's spot number `index`, made here unless it came with the cue. Ask for them in order.
    Vec3 Spot(std::size_t index, const std::function<Vec3()>& make);

    void TakePose(const Vec3& position, float yaw) { pose = {position, yaw}; }
    /// An older snapshot does not undo this player's own hits.
    void TakeHp(Combatant& self, int hp) const;
    void NoteLocalHit() { lastLocalHit = Time::Real(); }
    /// Walks after the latest snapshot, for one frame.
    void PuppetFollow(const BossMotor& motor, const Combatant* target, bool phase2) const;

    void NoteDoomStrike() { doomStrikeAt = Time::Now(); }
    /// Whether news of a dodged doom comes in time. Only the first does.
    bool ClaimPerfect();

    std::int32_t moveSeed = 0;
    std::vector<Vec3> spots;

private:
    static constexpr double LongAgo = -100;

    struct Pose {
        Vec3 position;
        float yaw;
    };

    std::optional<Pose> pose;
    double lastLocalHit = LongAgo, doomStrikeAt = LongAgo;
};

}  // namespace game
