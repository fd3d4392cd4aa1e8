#pragma once

#include <map>

#include "engine/audio/AudioClip.h"

namespace game {

enum class BossSound {
    Roar,
    Windup,
    Slam,
    Whoosh,
    Charge,
    Shock,
    Orb,
    Stagger,
    Phase,
    DoomWarn,
    DoomHit,
    Death,
    Hit,
    Perfect
};

/// The service that makes the sounds of boss fights and captures, each when it is first wanted.
class BossSounds {
public:
    const std::shared_ptr<engine::AudioClip>& Clip(BossSound sound);
    /// Makes them all, so that none is made in the middle of a fight.
    void Prewarm();

private:
    std::map<BossSound, std::shared_ptr<engine::AudioClip>> clips;
    std::uint32_t noiseSeed = 2463534242;
};

}  // namespace game
