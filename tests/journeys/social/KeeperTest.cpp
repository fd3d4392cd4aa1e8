#include "game/online/gate/BossDungeonGate.h"
#include "game/online/room/NetPresence.h"
#include "game/online/social/SocialParty.h"
#include "game/world/travel/SceneTravel.h"
#include "journeys/social/SocialJourney.h"

namespace test {
namespace {

using game::BossDungeon, game::BossDungeonGate, game::NetPresence;

class KeeperJourney : public SocialJourney {
protected:
    static engine::Vec3 Before(float metres) {
        const engine::Entity& keeper = The<BossDungeonGate>().Owner();
        return keeper.Position() + keeper.Forward() * metres;
    }
};

TEST(KeeperTest, ARunIsNamedByItsOwnerAndItsSecond) {
    constexpr base::Ticks Now{638'700'000'000'000'000};
    EXPECT_EQ(BossDungeonGate::InstanceId("", Now), "solo-2c4e0b80");
    EXPECT_EQ(BossDungeonGate::InstanceId("lost0123456789.0123456789_abc", Now), "01234567890123456789_abc-2c4e0b80");
}

TEST_F(KeeperJourney, TheVolcanosKeeperTalksToThoseWhoStandNear) {
    Arrive(BossDungeon::All[1].originScene);
    StandAt(Before(7));
    EXPECT_FALSE(Sees("to talk to the Rift Keeper"));
    StandAt(Before(4));
    Press(engine::Key::R);
    EXPECT_TRUE(Sees("Boss: Pyroclast Drake  Lv 99"));
    EXPECT_TRUE(Sees("Going alone"));
    StandAt(Before(7));
    EXPECT_FALSE(Sees("Going alone"));
}

}  // namespace
}  // namespace test
