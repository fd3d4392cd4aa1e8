/*
 * Loads remembered names and muted players from Preferences, and writes names back as they are
 * learned. An entry splits at its first equals sign, so a name may contain more of them when read.
 */
#include "game/online/social/SocialMemory.h"

#include "engine/ContentTest.h"
#include "engine/platform/Preferences.h"

namespace game {
namespace {

namespace Preferences = engine::Preferences;
using SocialMemoryTest = test::ContentTest;

TEST_F(SocialMemoryTest, NamesAreKeptOnePerLineWithoutTheirSeparatorsAndAtMostThreeHundred) {
    Preferences::SetString("tirvast.names", "=nobody\nkept=Dao=Ploy\nbroken\n");
    Preferences::SetString("tirvast.muted", ",p1,,p2");
    SocialMemory memory;
    EXPECT_EQ(memory.NameOf("kept"), "Dao=Ploy");
    EXPECT_EQ(memory.NameOf(""), "");
    EXPECT_TRUE(memory.muted.Has("p1") && memory.muted.Has("p2") && !memory.muted.Has(""));

    // The equals sign and the line break each become a space, which leaves two.
    memory.RememberName("a", "Mali=\nKaew");
    EXPECT_EQ(memory.NameOf("a"), "Mali  Kaew");
    EXPECT_EQ(Preferences::GetString("tirvast.names"), "a=Mali  Kaew\nkept=Dao=Ploy\n");

    // With "a" and "kept" this makes 302 names; both sort before "p000", so they are the two
    // dropped.
    for (int player = 0; player < 300; ++player) memory.RememberName(fmt::format("p{:03}", player), "Bot");
    EXPECT_EQ(memory.NameOf("a"), "") << "the first in the cache's order makes room";
    EXPECT_EQ(memory.NameOf("p299"), "Bot");
    EXPECT_EQ(std::ranges::count(Preferences::GetString("tirvast.names"), '\n'), 300);
}

}  // namespace
}  // namespace game
