/*
 * Checks URL escaping in both directions, and how queries are split.
 */
#include "net/Url.h"

#include <gtest/gtest.h>

namespace net {
namespace {

TEST(Url, EscapesAllButPlainCharacters) {
    EXPECT_EQ(EscapeUrl("tirvast://auth"), "tirvast%3A%2F%2Fauth");
    EXPECT_EQ(UnescapeUrl(EscapeUrl("ไทย &=+~")), "ไทย &=+~");
    // A % without two hex digits after it stays as it is.
    EXPECT_EQ(UnescapeUrl("100%zz%4"), "100%zz%4");
}

TEST(Url, ParsesQueries) {
    EXPECT_EQ(ParseQuery(""), Query());
    // Parts without a name or an = are dropped, the later s wins, and t splits at its first =
    // only.
    EXPECT_EQ(ParseQuery("??s=1&bare&=x&s=2&e%72ror=two+words%2B&empty=&t=a=b"),
              (Query{{"s", "2"}, {"error", "two words+"}, {"empty", ""}, {"t", "a=b"}}));
}

}  // namespace
}  // namespace net
