#pragma once

#include "base/Ticks.h"
#include "game/boss/BossDungeon.h"

namespace game {

class DungeonInvite;
class NetTamer;

/// The Rift Keeper, who stands in a dungeon's map and takes the player and their party in.
class BossDungeonGate final : public Component {
public:
    explicit BossDungeonGate(const BossDungeon::Def& dungeon) : def(dungeon) {}

    /// From now on every map that has a dungeon gets its keeper.
    static void Boot();
    static void OnInvite(const NetTamer& from, std::string_view dungeonId, std::string instance);
    /// The id of a run that `owner`, a party or a player, begins at this moment.
    static std::string InstanceId(std::string_view owner, base::Ticks now);

    bool TamerNear() const;
    /// The members of the party who stand near enough to be asked.
    std::vector<NetTamer*> ComingAlong() const;
    void Enter() const;

    void OnCreate() override;
    void OnFrame() override;

    const BossDungeon::Def& def;

private:
    static inline Ref<BossDungeonGate> current;

    Ref<Entity> arrival;
    /// Made once the keeper has found its ground.
    Ref<DungeonInvite> invite;
};

}  // namespace game
