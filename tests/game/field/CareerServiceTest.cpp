/*
 * Checks what careers cost and give, and how a server answer is merged into the player's record.
 * Learning changes nothing offline, so the first test writes the career into the record itself.
 * The second feeds a row of server states through OnServerState, each compared with the one
 * before.
 */
#include "game/field/growth/CareerService.h"

#include <gmock/gmock.h>

#include "core/Speaking.h"
#include "game/field/OfflinePlayer.h"

namespace game {
namespace {

using CareerServiceTest = test::OfflinePlayer;

TEST_F(CareerServiceTest, TheFirstCareerIsFreeTheNextCostsAndNoneIsLearnedOffline) {
    Record().purse.gold = 1000;
    EXPECT_EQ(CareerService::NextLearnCost(), 0);
    // Starts as true, so a callback that never ran would fail the check below as well.
    bool answered = true;
    CareerService::Learn("harmonist", [&](bool learned) { answered = learned; });
    EXPECT_FALSE(answered) << "learning needs the server";
    EXPECT_THAT(Record().careers, testing::IsEmpty());

    Record().careers.push_back({.id = "harmonist", .level = 5});
    EXPECT_EQ(CareerService::NextLearnCost(), 150);
    EXPECT_EQ(CareerService::Level("harmonist"), 5);
    EXPECT_EQ(CareerService::Level("nestkeeper"), 0);
    EXPECT_FLOAT_EQ(CareerService::SupportCooldownFactor(), .9f);
    EXPECT_FLOAT_EQ(CareerService::CheerEnergyFactor(), 1.1f);
    // Harmonist alone moves the support and cheer factors; the capture factor stays neutral at 1.
    EXPECT_FLOAT_EQ(CareerService::CaptureSpFactor(), 1.f);
}

TEST_F(CareerServiceTest, OnlyARiseAfterTheFirstAnswerIsAnnounced) {
    const test::Speaking english(core::Language::English);
    core::SaveData server;
    const auto merge = [&](std::initializer_list<core::CareerProgress> careers) {
        server.careers = careers;
        CareerService::OnServerState(server, Record());
    };
    // The first answer is the baseline: levels 2 and 4 are news to the empty record, but not a
    // rise.
    merge({{.id = "harmonist", .level = 2}, {.id = "bondcatcher", .level = 4}});
    EXPECT_THAT(notices, testing::IsEmpty());
    // Harmonist goes from 2 to 3 and is announced. Bondcatcher is unchanged, and nestkeeper is
    // merely new at its default level, so both stay silent.
    merge({{.id = "harmonist", .level = 3}, {.id = "bondcatcher", .level = 4}, {.id = "nestkeeper"}});
    EXPECT_THAT(notices, testing::ElementsAre("Harmonist level 3!"));
    merge({{.id = "harmonist", .level = 1}, {.id = "nestkeeper", .level = 2}});
    // Harmonist had fallen from 3 to 1 without a notice, so 2 is a rise again: the measure is the
    // last state, not the highest level reached.
    merge({{.id = "harmonist", .level = 2}});
    EXPECT_THAT(notices, testing::ElementsAre("Harmonist level 3!", "Nestkeeper level 2!", "Harmonist level 2!"));
    EXPECT_EQ(CareerService::Level("harmonist"), 2);
    EXPECT_EQ(CareerService::Level("nestkeeper"), 0) << "the server's list is taken whole";
}

}  // namespace
}  // namespace game
