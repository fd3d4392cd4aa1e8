/*
 * Checks how a room name is cleaned and how a dungeon is looked up by its id or by the scene of
 * its gate.
 */
#include "game/boss/BossDungeon.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(BossDungeonTest, ARoomNameKeepsOnlyItsSafeCharactersAndAtMostItsLast48) {
    const std::string allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
    const struct {
        std::string given, kept;
    } cases[] = {
        {"room 7/ä-b_C!", "room7-b_C"},
        {allowed.substr(0, 60), allowed.substr(12, 48)},
        {"../ ;'\"", "solo"},
        {"", "solo"},
        {"สวัสดี", "solo"},
    };
    for (const auto& [given, kept] : cases) EXPECT_EQ(BossDungeon::Clean(given), kept) << given;
}

TEST(BossDungeonTest, ADungeonIsFoundByItsIdAndByTheSceneOfItsGate) {
    EXPECT_EQ(BossDungeon::ForOrigin("Tirvast_Volcano")->id, BossDungeon::Pyroclast);
    EXPECT_EQ(BossDungeon::ForOrigin("Tirvast_SecretForest")->id, BossDungeon::SpermCell);
    // The dungeon's own scene holds no gate to it, so it leads to none.
    EXPECT_EQ(BossDungeon::ForOrigin(BossDungeon::Scene), nullptr);
    EXPECT_EQ(BossDungeon::Find(BossDungeon::SpermCell)->bossId, "sperm_cell");
    EXPECT_EQ(BossDungeon::Find("rift_nowhere"), nullptr);
}

}  // namespace
}  // namespace game
