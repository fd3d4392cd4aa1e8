/*
 * Replays saved fuzzing inputs as ordinary tests, where a broken promise surfaces as an exception
 * that fails the test, and the least counts show that the inputs still have an effect.
 */
#include <gtest/gtest.h>

#include "base/Files.h"
#include "fuzz/RelayFuzz.h"
#include "fuzz/ReplicaFuzz.h"
#include "fuzz/ScriptFuzz.h"
#include "support/Folders.h"

namespace test {
namespace {

TEST(ScriptFuzz, ItsCorpusPlaysClean) {
    for (const auto& file : std::filesystem::directory_iterator(SourceFolder() / "tests/fuzz/corpus")) {
        EXPECT_GT(PlayCalls(base::ReadFile(file).value()), 1) << file;
    }
}

template <class Fuzz>
int PlayCorpus(const char* folder) {
    // One instance plays all the files, in whatever order the folder lists them, so each play must
    // leave it fit for the next.
    Fuzz fuzz;
    int effects = 0;
    for (const auto& file : std::filesystem::directory_iterator(SourceFolder() / "tests/fuzz" / folder / "corpus")) {
        effects += fuzz.Play(base::ReadFile(file).value());
    }
    return effects;
}

TEST(RelayFuzz, ItsCorpusPlaysClean) {
    EXPECT_GT(PlayCorpus<RelayFuzz>("relay"), 10);
}

TEST(ReplicaFuzz, ItsCorpusPlaysClean) {
    EXPECT_GT(PlayCorpus<ReplicaFuzz>("replica"), 3);
}

}  // namespace
}  // namespace test
