/*
 * Checks that FixedText keeps at most its number of bytes, and drops whole a character that would
 * cross the limit.
 */
#include "net/live/FixedText.h"

#include <gtest/gtest.h>

namespace net {
namespace {

TEST(FixedText, CutsALongTextBetweenCharactersAndNeverSplitsOne) {
    // Each letter takes three bytes in UTF-8: 75 in all, of which 60 hold exactly twenty letters.
    const std::string thai25 = [] {
        std::string text;
        for (int letter = 0; letter < 25; ++letter) text += "ก";
        return text;
    }();
    const std::string ascii28(28, 'm');
    // The emoji's four bytes would be the 59th to 62nd, so only the 58 letters stay.
    const std::string emojiAcross60 = std::string(58, 'a') + "😀";
    const struct {
        std::string given, kept;
        std::size_t most;
    } cases[] = {
        {"", "", 60},
        {ascii28, ascii28, 28},
        {thai25, thai25.substr(0, 60), 60},
        {emojiAcross60, std::string(58, 'a'), 60},
        {std::string(59, 'a') + "ก", std::string(59, 'a'), 60},
    };
    for (const auto& [given, kept, most] : cases) {
        const std::string cut = most == 28 ? FixedText<28>(given).Text() : FixedText<60>(given).Text();
        EXPECT_EQ(cut, kept) << given;
    }
}

}  // namespace
}  // namespace net
