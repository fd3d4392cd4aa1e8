#pragma once

#include "game/field/input/PromptBar.h"
#include "game/online/gate/BossDungeonGate.h"

namespace game {

/// Talking to the Rift Keeper: the prompt, and the panel that tells of the dungeon and of who would come along.
class KeeperPanel final : public PromptBar {
public:
    explicit KeeperPanel(BossDungeonGate& keeper);

    void OnCreate() override;
    void OnFrame() override;

private:
    std::string Caption() const override;
    void Take() override;
    void Refresh();

    Ref<BossDungeonGate> gate;
    engine::Widget panel, title, boss, body, people, enter, close;
    double nextRefresh = 0;
};

}  // namespace game
