/*
 * Covers the rules for text: the choice of language, versions and sizes, names and passwords, and
 * the chat filter. The validators return a message in the current language or nothing at all, so
 * their cases run through one helper that fixes the language. The filter is tried from both sides,
 * with disguised rude words and with innocent words that contain them.
 */
#include "base/Text.h"

#include <gmock/gmock.h>

#include "core/Speaking.h"
#include "core/boot/ByteFormat.h"
#include "core/boot/CredentialRules.h"
#include "core/boot/NameRules.h"
#include "core/boot/PatchManifest.h"
#include "core/chat/ChatFilter.h"
#include "core/chat/ChatWords.h"

namespace core {
namespace {

using Cases = std::initializer_list<std::pair<const char*, const char*>>;

TEST(Loc, FallsBackToThaiAndAnnouncesRealChanges) {
    // Fixes the starting language, so that the first Set is a real change, and restores the former
    // one at the end.
    const test::Speaking thai(Language::Thai);
    std::vector<std::string> heard;
    const auto listening = Loc::Changed.Subscribe([&] { heard.push_back(Loc::T("ไข่", "Egg")); });
    Loc::Set(Language::English);
    Loc::Set(Language::English);
    // The listener already reads the new language, so it must be in place before the change is
    // announced.
    EXPECT_THAT(heard, testing::ElementsAre("Egg"));
    EXPECT_EQ(Loc::T("ไข่", ""), "ไข่");
}

TEST(Patching, ComparesVersionsAndWritesSizes) {
    // Missing parts count as zero and parts compare as numbers, so 1.10 is above 1.9. A part too
    // large for 32 bits must still rank as large.
    EXPECT_EQ(VersionCompare::Compare("1.2", " 1.2.0"), 0);
    EXPECT_EQ(VersionCompare::Compare("1.10", "1.9"), 1);
    EXPECT_EQ(VersionCompare::Compare("1.2-beta", "1.99999999999999"), -1);
    EXPECT_TRUE(PatchManifest{.minVersion = "1.3"}.RequiresAppUpdate("1.2.9"));
    // A manifest without a minimum asks nothing, even of an empty version.
    EXPECT_FALSE(PatchManifest().RequiresAppUpdate(""));
    EXPECT_EQ(ByteFormat::Size(1023), "1023 B");
    EXPECT_EQ(ByteFormat::Size(1536), "1.5 KB");
    EXPECT_EQ(ByteFormat::Size(1 << 20), "1 MB");
    // 5 × 2^28 bytes are 1.25 × 2^30. Units step by 1,024, and trailing zeros are dropped.
    EXPECT_EQ(ByteFormat::Size(5LL << 28), "1.25 GB");
}

void ExpectFaults(std::optional<std::string> (*validate)(std::string_view), Cases cases) {
    const test::Speaking english(Language::English);
    // No fault becomes "good", so one table can hold accepted and refused texts alike.
    for (const auto& [text, fault] : cases)
        EXPECT_THAT(validate(text).value_or("good"), testing::HasSubstr(fault)) << text;
}

TEST(NameRules, CountUnitsAndAdmitThaiMarks) {
    // The twelve Thai letters take 36 bytes in UTF-8 and still pass, so the limit does not count
    // bytes. Outer spaces are trimmed before counting: " a " has one letter. The emoji is turned
    // down for what it is, not for being short.
    ExpectFaults(NameRules::Validate, {{" น้ำผึ้ง É_1 ", "good"},
                                       {"กขคงจฉชซฌญฎฏ", "good"},
                                       {" a ", "at least 2"},
                                       {"abcdefghijklm", "at most 12"},
                                       {"a-b", "Only letters"},
                                       {"😀", "Only letters"},
                                       {"a  b", "No double spaces"}});
}

TEST(CredentialRules, NameTheFirstFault) {
    ExpectFaults(CredentialRules::ValidateUsername, {{"A.b-1@_", "good"}, {"a ", "3–20"}, {"a b", "may only use"}});
    // The Thai letter serves as the symbol, but a trailing space does not.
    ExpectFaults(CredentialRules::ValidatePassword,
                 {{"Passw0rd!", "good"}, {"Passw0rdก", "good"}, {"Pa0!", "8–30"}, {"Passw0rd ", "a symbol"}});
}

TEST(ChatFilter, MasksRudeWordsHoweverTheyAreWritten) {
    // Each masked character gets one star, including dots, spaces and the zero-width space hidden
    // inside a word, so the length in characters is kept. Look-alike signs and stretched letters
    // match too. In the last case an innocent longer word comes first and must stay whole while
    // the rude one behind it is masked.
    for (const auto& [text, masked] : Cases{
             {"oh SHIT!", "oh ****!"},
             {"@$$ fuuuck", "*** ******"},
             {"f.u c-k you", "******* you"},
             {"😀 shit", "😀 ****"},
             {"เจอเหี้ยยยนะ", "เจอ*******นะ"},
             {"ระ ย\u200Bำ", "******"},
             {"หี สัสๆ", "** ***ๆ"},
             {"เชี่ยวเชี่ย", "เชี่ยว*****"},
         }) {
        EXPECT_EQ(ChatFilter::Mask(text), masked);
    }
}

TEST(ChatFilter, LeavesOrdinaryWordsAlone) {
    // Thai is written without spaces between words, so a rude word can turn up inside a harmless
    // one, as it does in "classic" in English.
    for (const auto text : {"", "a classic assassin as usual", "Niger", "หีบสมบัติ", "ห่างไกล", "สัดส่วน", "ผู้เชี่ยวชาญ",
                            "โหดเหี้ยม", "แกงกะหรี่ไก่"}) {
        EXPECT_FALSE(ChatFilter::HasRudeWords(text)) << text;
    }
}

TEST(ChatFilter, CanMatchEveryListedWord) {
    // Catches a listed word that the matching could never reach. The Thai words are converted to
    // UTF-8 only for the call, so their size still counts characters and not bytes.
    for (const auto word : ChatWords::ThaiWords)
        EXPECT_EQ(ChatFilter::Mask(base::ToUtf8(word)), std::string(word.size(), '*'));
    for (const auto word : ChatWords::EnglishWords) EXPECT_EQ(ChatFilter::Mask(word), std::string(word.size(), '*'));
    EXPECT_EQ(std::tuple(ChatWords::ThaiWords.size(), ChatWords::ThaiAllowed.size(), ChatWords::EnglishWords.size()),
              std::tuple(41u, 6u, 34u));
}

}  // namespace
}  // namespace core
