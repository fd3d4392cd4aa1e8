/*
 * Opens two offscreen windows in turn, the first gone before the second opens, and checks that
 * each sets the screen's size.
 */
#include "engine/platform/Window.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Window, OpensWithNoDisplayAgainAndAgain) {
    for (const Resolution size : {Resolution{320, 200}, Resolution{1280, 720}}) {
        const auto window = Window::Open({.size = size, .offscreen = true});
        ASSERT_TRUE(window) << window.error().message;
        EXPECT_EQ(Screen::Size(), Vec2(size.width, size.height));
    }
}

}  // namespace
}  // namespace engine
