/*
 * Checks that a file replaced by WriteFileAtomically holds either its old or its new content,
 * first with a full disk and then with a writer process killed at random moments.
 */
#include "base/Files.h"

#include <csignal>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/Folders.h"

namespace base {

TEST(Files, AFailedWriteKeepsTheOldFile) {
    const test::TemporaryFolder folder;
    const auto path = folder / "deep/save.json";
    ASSERT_TRUE(WriteFileAtomically(path, "old", FileAccess::OwnerOnly));
    using enum std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(path).permissions(), owner_read | owner_write);

    // The write goes through this temporary name, and /dev/full fails writes with "no space left",
    // so the rename over save.json must not happen.
    std::filesystem::create_symlink("/dev/full", folder / "deep/save.json.tmp");
    EXPECT_FALSE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(ReadFile(path).value(), "old");
    EXPECT_FALSE(ReadFile(folder / "deep"));
}

TEST(Files, AProcessKilledWhileWritingLeavesTheOldFileOrTheNew) {
    constexpr int Kills = 40;
    constexpr int LongestLifeMicroseconds = 20'000;
    // Of different lengths, so that a file cut short or written over another shows.
    const auto version = [](int number) { return fmt::format("{} {}", number, std::string(number % 5 * 30'000, 'x')); };
    const test::TemporaryFolder folder;
    const auto path = folder / "save.json";
    ASSERT_TRUE(WriteFileAtomically(path, version(0)));
    std::mt19937 dice(1);
    for (int kill = 0; kill < Kills; ++kill) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child loops until it is killed, so it never returns into the test runner.
            for (int number = 1;; ++number) std::ignore = WriteFileAtomically(path, version(number));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(dice() % LongestLifeMicroseconds));
        ::kill(writer, SIGKILL);
        // Reaping the child first means nothing is still writing when the file is read.
        waitpid(writer, nullptr, 0);
        const std::string text = ReadFile(path).value();
        // The leading number tells which text to rebuild: 7 must be followed by 7 % 5 * 30000 =
        // 60000 x's.
        EXPECT_EQ(text, version(std::stoi(text))) << "after kill " << kill;
    }
}

}  // namespace base
