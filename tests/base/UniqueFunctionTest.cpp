/*
 * Checks that UniqueFunction owns a move-only callable, passes arguments and results through, and
 * is empty after a move.
 */
#include "base/UniqueFunction.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace base {

TEST(UniqueFunction, HoldsWhatCannotBeCopiedAndPassesArgumentsAndResults) {
    // The unique_ptr capture makes this lambda impossible to copy, so std::function could not hold
    // it.
    UniqueFunction<int(int, std::string&)> add = [kept = std::make_unique<int>(40)](int more, std::string& note) {
        note = "added";
        return *kept + more;
    };
    std::string note;
    EXPECT_EQ(add(2, note), 42);
    EXPECT_EQ(note, "added");

    UniqueFunction<int(int, std::string&)> moved = std::move(add);
    EXPECT_TRUE(moved);
    EXPECT_FALSE(add);
    EXPECT_EQ(moved(0, note), 40);
    moved = nullptr;
    EXPECT_TRUE(moved == nullptr);
}

TEST(UniqueFunction, AFunctionOfNoResultDropsTheResultOfWhatItHolds) {
    int calls = 0;
    // The lambda returns an int, which the void signature must accept and discard.
    UniqueFunction<void()> call = [&] { return ++calls; };
    call();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(UniqueFunction<void()>());
}

}  // namespace base
