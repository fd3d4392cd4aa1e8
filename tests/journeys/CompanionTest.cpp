/*
 * Runs a second player beside the first on one server and checks that both share its leaderboard
 * and its passing time.
 */
#include "drive/Companion.h"

#include "journeys/FieldJourney.h"
#include "support/server/HttpPlayer.h"

namespace test {
namespace {

using CompanionTest = FieldJourney;

TEST_F(CompanionTest, PlaysOnTheSameServerFrameForFrame) {
    Enter();
    save.playerName = "Niran";
    Companion niran(*this, save, "Field");
    EXPECT_THAT(HttpPlayer(Server().Url()).Call("leaderboard", {{"board", "tamer_level"}, {"limit", 5}}).dump(),
                testing::AllOf(testing::HasSubstr("Mali"), testing::HasSubstr("Niran")));

    // The companion's two seconds must also pass here, no more and no less.
    const double before = engine::Time::Real();
    niran.Do("wait 2");
    EXPECT_NEAR(engine::Time::Real() - before, 2, .05);

    const auto place = [&] { return niran.Do("get Tamer Transform"); };
    niran.Do("keydown W");
    // W stays held, so the companion must move while only this side waits.
    const base::Json start = place();
    Wait(1);
    EXPECT_NE(place(), start);

    EXPECT_THROW(niran.Do("tap Nothing"), std::runtime_error);
    EXPECT_THAT(niran.Troubles(), testing::IsEmpty());
}

}  // namespace
}  // namespace test
