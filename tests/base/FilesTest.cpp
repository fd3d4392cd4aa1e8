#include "base/Files.h"

#include <gtest/gtest.h>

#include "support/Folders.h"

namespace base {

TEST(Files, AFailedWriteKeepsTheOldFile) {
    const test::TemporaryFolder folder;
    const auto path = folder / "deep/save.json";
    ASSERT_TRUE(WriteFileAtomically(path, "old", FileAccess::OwnerOnly));
    using enum std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(path).permissions(), owner_read | owner_write);

    std::filesystem::create_symlink("/dev/full", folder / "deep/save.json.tmp");
    EXPECT_FALSE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(ReadFile(path).value(), "old");
    EXPECT_FALSE(ReadFile(folder / "deep"));
}

}  // namespace base
