#include <gtest/gtest.h>

#include "base/Files.h"
#include "fuzz/ScriptFuzz.h"
#include "support/Folders.h"

namespace test {
namespace {

TEST(ScriptFuzz, ItsCorpusPlaysClean) {
    for (const auto& file : std::filesystem::directory_iterator(SourceFolder() / "tests/fuzz/corpus")) {
        EXPECT_GT(PlayCalls(base::ReadFile(file).value()), 1) << file;
    }
}

}  // namespace
}  // namespace test
