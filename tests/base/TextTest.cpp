/*
 * Checks the text, number and Guid helpers. Text is kept as UTF-8 but measured in UTF-16 units, so
 * the cases mix one-unit letters with emoji that need two.
 */
#include "base/Text.h"

#include <gmock/gmock.h>

#include "base/Guid.h"
#include "base/NumberFormat.h"
#include "base/Numbers.h"

namespace base {
namespace {

TEST(Text, IsMeasuredAndCutInUtf16Units) {
    EXPECT_EQ(Utf16Length("aไข่😀"), 6);
    // The letters take 1 + 3 units and the emoji two more, so a limit of 5 would split its
    // surrogate pair and the cut falls back to 4.
    EXPECT_EQ(Utf16Prefix("aไข่😀b", 5), "aไข่");
    EXPECT_EQ(Utf16Prefix("aไข่😀b", 6), "aไข่😀");
    EXPECT_EQ(Utf16Prefix("abc", -1), "");
    EXPECT_EQ(ToUtf8(ToUtf16("aไข่😀")), "aไข่😀");
    // The substring ends in half a surrogate pair, which is dropped.
    EXPECT_EQ(ToUtf8(ToUtf16("a😀").substr(0, 2)), "a");
    EXPECT_EQ(ToUtf16(""), u"");
}

TEST(Text, SurvivesBadBytes) {
    // These two bytes begin a three-byte character that never ends. A properly encoded U+FFFD, as
    // below, is valid.
    EXPECT_FALSE(IsValidUtf8("a\xE0\xB8"));
    EXPECT_TRUE(IsValidUtf8("ไข่\uFFFD"));
    EXPECT_EQ(ToUtf32("a\xFF"), U"a\uFFFD");
}

TEST(Text, TrimsSplitsAndCompares) {
    EXPECT_EQ(Trim("\u00A0 ไข่ ไก่\u3000\n"), "ไข่ ไก่");
    EXPECT_EQ(Trim(" \t"), "");
    EXPECT_THAT(Split("1..2.", '.'), testing::ElementsAre("1", "", "2", ""));
    EXPECT_EQ(ToLower("HP สูงสุด É"), "hp สูงสุด é");
    EXPECT_EQ(CompareIgnoringCase("Orb", "oRB"), 0);
    EXPECT_LT(CompareIgnoringCase("apple", "Banana"), 0);
    EXPECT_LT(CompareIgnoringCase("ไก่", "ขา"), 0) << "a leading vowel sorts after its consonant";
    EXPECT_TRUE(ContainsIgnoringCase("Bond Tonic", "d tON"));
}

TEST(Numbers, AreFormattedAlikeEverywhere) {
    EXPECT_EQ(Grouped(999), "999");
    EXPECT_EQ(Grouped(-123'456), "-123,456");
    EXPECT_EQ(Grouped(1'234'567), "1,234,567");
    EXPECT_EQ(Decimal(100, 2), "100");
    // Trailing zeros go only after a decimal point, so 100 must not shrink to 1.
    EXPECT_EQ(Decimal(100, 0), "100");
    EXPECT_EQ(Decimal(1.25, 1), "1.3");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(Decimal(-0.0004, 3), "0");
    EXPECT_EQ(Fixed(2, 1), "2.0");
}

TEST(Numbers, RoundAndSaturate) {
    // RoundToInt sends ties to the even neighbour, RoundHalfAway away from zero.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(RoundHalfAway(-2.5), -3);
    EXPECT_EQ(Truncate(1e30), INT32_MAX);
    EXPECT_EQ(Truncate<std::int64_t>(-1e30), INT64_MIN);
    EXPECT_EQ(Truncate(std::nan("")), 0);
    EXPECT_EQ(SaturatingAdd(INT32_MAX - 1, 5), INT32_MAX);
    EXPECT_EQ(SaturatingAdd(INT32_MIN, -1), INT32_MIN);
}

TEST(Guid, IsFreshHexadecimal) {
    EXPECT_THAT(NewGuid(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(NewGuid(), NewGuid());
}

}  // namespace
}  // namespace base
