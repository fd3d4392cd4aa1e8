#pragma once

#include <gtest/gtest.h>

#include "engine/platform/Random.h"
#include "engine/scene/World.h"

namespace test {

/// A test with an empty world, which it steps at 60 frames a second.
class WorldTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1. / 60;

    WorldTest() { engine::Random() = engine::RandomStream(1); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(FrameSeconds);
    }
    void StepFor(double seconds) { Step(static_cast<int>(std::ceil(seconds / FrameSeconds))); }

    engine::World world;
};

}  // namespace test
