#pragma once

#include <gmock/gmock.h>

#include "drive/Driver.h"

namespace test {

/// A test that plays the real game against a real server, and fails on any warning or error that it did not expect.
///
///     TEST_F(Journey, ANameOutlivesARestart) {
///         options.platform = engine::PlatformKind::Phone;
///         Start();
///         Until("Tap to start");
///         ...
///         Restart();
///     }
class Journey : public testing::Test, public Driver {
protected:
    /// Starts in a scene of tests/content.
    void StartIn(std::string testScene);

    /// A warning or error that holds this text has to come, and may come any number of times.
    void ExpectTrouble(std::string text) { expectedTroubles.push_back(std::move(text)); }

    /// Marks a moment worth seeing. With TIRVAST_LOOK set to a folder, it leaves pictures there: in both languages, and
    /// at the smallest and the largest UI size. TIRVAST_LOOK_WIDE makes the screen a phone's.
    /// `reopen` brings back a screen that a change of language closes.
    void Look(std::string_view name, const std::function<void()>& reopen = {});
    /// Runs `check` at the smallest and at the largest UI size, then goes back to the size there was.
    void AtEachUiSize(const std::function<void()>& check);

    void SetUp() override;
    /// A failed journey leaves a picture of its last frame in build/failures.
    void TearDown() override;

private:
    std::vector<std::string> expectedTroubles;
};

/// For a journey that plays on each: a desktop's screen and a wide phone's, named like "1280x720".
class OnEachScreen : public testing::WithParamInterface<engine::Resolution> {
public:
    static auto Screens() { return testing::Values(engine::Resolution{1280, 720}, engine::Resolution{2340, 1080}); }
    static std::string Name(const testing::TestParamInfo<engine::Resolution>& run) {
        return fmt::format("{}x{}", run.param.width, run.param.height);
    }
};

}  // namespace test
