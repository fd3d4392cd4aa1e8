#pragma once

#include "engine/ui/kit/Widget.h"
#include "game/boss/BossDungeon.h"

namespace game {

/// Asks, for a while, whether to follow a member of the party into a dungeon.
class DungeonInvite final : public Component {
public:
    /// In place of one that is still open.
    void Show(std::string inviter, const BossDungeon::Def& opened, std::string runId);

    void OnCreate() override;
    void OnFrame() override;

private:
    engine::Widget box, text, go, stay;
    const BossDungeon::Def* dungeon = nullptr;
    std::string from, instance;
    double until = 0;
};

}  // namespace game
