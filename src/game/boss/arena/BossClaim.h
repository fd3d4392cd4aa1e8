#pragma once

#include "game/Prelude.h"

namespace game {

/// One win on its way to being paid. It outlives the dungeon, since the server may answer after the player has left.
class BossClaim final : public Component {
public:
    static void ClaimReward(std::string_view bossId, float fightSeconds);

private:
    Routine Collect(bool accepted);
    void Pay() const;

    std::string bossId;
    int today = 0;
};

}  // namespace game
