/*
 * Checks how structs that list their members with RECORD_FIELDS turn into JSON text and back. Egg
 * nested in Nest covers numbers, enums, optionals, shared pointers, lists and maps. Reading starts
 * from the struct's defaults, and a failure carries the path of the offending value.
 */
#include "base/JsonRecord.h"

#include <map>

#include <gtest/gtest.h>

namespace base {
namespace {

enum class Size { Small, Large };

struct Egg {
    std::int64_t ticks = 0;
    Size size = Size::Small;

    RECORD_FIELDS(ticks, size)
};

struct Nest {
    std::string name = "nest";
    int slots = 2;
    float warmth = 0.1f;
    bool open = false;
    std::optional<Egg> best;
    std::vector<std::shared_ptr<Egg>> eggs;
    std::map<std::string, std::vector<std::string>> tags;

    RECORD_FIELDS(name, slots, warmth, open, best, eggs, tags)
};

TEST(JsonRecord, RoundTripsExactlyAndInOrder) {
    // The keys stand in field order, because the output is compared as text. The large ticks value
    // is odd and above 2^53, so a detour through double would change it. Size 7 has no enumerator
    // but must survive as a number.
    const std::string text = R"({"name":"ไข่ \"[","slots":-3,"warmth":0.7,"open":true,"best":{"ticks":1,"size":0},)"
                             R"("eggs":[{"ticks":639000000000000001,"size":1},{"ticks":0,"size":7}],)"
                             R"("tags":{"a":["[",""],"b":[]}})";
    EXPECT_EQ(ToJsonText(FromJsonText<Nest>(text).value()), text);
}

TEST(JsonRecord, ReadsBackEveryFloatItWrites) {
    // The extremes are where too few digits, or a range check that is too tight, would lose the
    // value.
    for (const float warmth : {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                               std::numeric_limits<float>::denorm_min()}) {
        const Result<Nest> read = FromJsonText<Nest>(ToJsonText(Nest{.warmth = warmth}));
        ASSERT_TRUE(read) << read.error().message;
        EXPECT_EQ(read->warmth, warmth);
    }
}

TEST(JsonRecord, KeepsDefaultsForAbsentKeys) {
    // A null or absent name keeps "nest", an unknown key is skipped, and a null list entry becomes
    // a default Egg. Enums are read by name too but written as numbers.
    const Nest nest = FromJsonText<Nest>(R"({"name":null,"later":1,"eggs":[{"size":"Large"},null]})").value();
    EXPECT_EQ(ToJsonText(nest), R"({"name":"nest","slots":2,"warmth":0.1,"open":false,)"
                                R"("eggs":[{"ticks":0,"size":1},{"ticks":0,"size":0}],"tags":{}})");
}

TEST(JsonRecord, NamesWhatIsWrong) {
    // The out-of-range integers are one past the largest int and std::int64_t, and 1e39 is past
    // the largest float.
    const std::pair<const char*, const char*> cases[] = {
        {"[]", "JSON must be an object"},
        {"null", "JSON holds nothing"},
        {R"({"slots":"2"})", "slots must be a whole number"},
        {R"({"slots":2147483648})", "slots is out of range"},
        {R"({"warmth":1e39})", "warmth is out of range"},
        {R"({"eggs":[{},{"ticks":9223372036854775808}]})", "eggs[1].ticks is out of range"},
        {R"({"best":{"size":"Huge"}})", "best.size names no Size"},
        {R"({"tags":{"a":3}})", "tags.a must be a list"},
        {R"({"slot":1})", "slot is not a known key"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_EQ(FromJsonText<Nest>(text, UnknownKeys::Refuse).error().message, message);
    }
}

}  // namespace
}  // namespace base
