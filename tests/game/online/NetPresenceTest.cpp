/*
 * Registers one player twice and checks that presence lists and counts it once, and that a single
 * Unregister is then enough to remove it, so registrations are not tallied.
 */
#include "game/online/room/NetPresence.h"

#include "engine/ContentTest.h"
#include "game/online/player/NetTamer.h"

namespace game {
namespace {

using NetPresenceTest = test::ContentTest;

TEST_F(NetPresenceTest, APlayerIsListedAndCountedOnceHoweverOftenItIsRegistered) {
    NetTamer& player = Entity::Create("Player").Add<NetTamer>();
    NetPresence::Register(player);
    NetPresence::Register(player);
    EXPECT_EQ(NetPresence::Players(), std::vector{&player});
    EXPECT_EQ(NetPresence::OthersHere(), 1);
    NetPresence::Unregister(player);
    EXPECT_TRUE(NetPresence::Players().empty());
}

}  // namespace
}  // namespace game
