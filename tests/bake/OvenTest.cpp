/*
 * Runs the whole bake on small folders of sources and checks what the oven keeps, remakes, deletes
 * or refuses. Faults are gathered over the sources, so one bake reports several bad files at once.
 */
#include "bake/BakeTest.h"

namespace bake {

using OvenTest = test::BakeTest;
using testing::HasSubstr;

constexpr std::string_view Drawing =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><?include _fill.svg?></svg>)";

TEST_F(OvenTest, BakesAgainOnlyWhatReadAChangedFileAndDeletesLeftovers) {
    Source("sprites/dot.svg", Drawing);
    Source("sprites/_fill.svg", R"(<rect width="4" height="4" fill="red"/>)");
    Source("text/words.yaml", "a: 1");
    ASSERT_EQ(Faults(), "");
    const std::string red = Baked("sprites/dot.png");
    EXPECT_EQ(Bake().value().baked, 0);

    Source("sprites/_fill.svg", R"(<rect width="4" height="4" fill="blue"/>)");
    // Just dot.png read the included file, so the words are not baked again.
    EXPECT_EQ(Bake().value().baked, 1);
    EXPECT_NE(Baked("sprites/dot.png"), red);

    std::filesystem::remove(settings.sources / "text/words.yaml");
    ASSERT_EQ(Faults(), "");
    // Baked gives an empty text for a missing file, so the output went with its source.
    EXPECT_EQ(Baked("text/words.json"), "");
}

TEST_F(OvenTest, NamesTheFileAndLineOfEveryBadSource) {
    Source("text/syntax.yaml", "a: 1\nb: [1, 2\nc: }");
    Source("text/twice.yaml", "a: 1\nb: 2\na: 3");
    Source("text/endless.yaml", "a: &self [*self]");
    Source("sprites/torn.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\">\n<g>\n</svg>");
    Source("sprites/lacking.svg", "\n" + std::string(Drawing));
    const std::string faults = Faults();
    for (const char* expected :
         {"text/syntax.yaml:3:", "text/twice.yaml:3: \"a\" is given twice",
          "text/endless.yaml:1:", "sprites/torn.svg:3:", "sprites/lacking.svg:2: cannot include"}) {
        EXPECT_THAT(faults, HasSubstr(expected));
    }
}

TEST_F(OvenTest, LeavesAFolderOfOtherFilesAlone) {
    ASSERT_TRUE(base::WriteFileAtomically(settings.baked / "letter.txt", "dear"));
    EXPECT_THAT(Faults(), HasSubstr("were not baked"));
    EXPECT_EQ(Baked("letter.txt"), "dear");
}

}  // namespace bake
