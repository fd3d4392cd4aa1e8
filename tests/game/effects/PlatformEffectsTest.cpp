// How much of the effects each platform shows: fewer particles on a phone and fewer still in a browser, and the
// capture's glow blooms only on a desktop.
#include <gtest/gtest.h>

#include "engine/ContentTest.h"
#include "engine/render/PostVolume.h"
#include "game/boss/scenery/ArenaAir.h"
#include "game/presentation/effects/boss/BossVfx.h"
#include "game/presentation/effects/capture/CaptureScreenFx.h"

namespace game {
namespace {

using engine::PlatformKind;

// What one platform is expected to show. The sparks follow from the share: 20 * .65 = 13 on a
// phone and 20 * .45 = 9 in a browser.
struct PlatformShare {
    PlatformKind kind;
    float bossEffects;
    int twentySparks;
    float arenaScenery;
    bool captureBloom;
};

class PlatformEffectsTest : public test::ContentTest, public testing::WithParamInterface<PlatformShare> {
protected:
    // The platform is set before the test body runs, as the glow volume takes its bloom setting
    // from it when it is made.
    PlatformEffectsTest() { engine::Platform::Current().kind = GetParam().kind; }

    // The capture screen has more than one volume, so the glow is picked by the name of its
    // entity. Null means that none has been made yet.
    static const engine::PostVolume* Glow() {
        for (const auto* volume : World::Current().FindAll<engine::PostVolume>(Search::All)) {
            if (volume->Owner().name == "glow") return volume;
        }
        return nullptr;
    }
};

TEST_P(PlatformEffectsTest, EachPlatformShowsItsShareOfTheEffects) {
    const PlatformShare& share = GetParam();
    EXPECT_FLOAT_EQ(BossVfx::Q(), share.bossEffects);
    EXPECT_EQ(BossVfx::N(20), share.twentySparks);
    // In a browser a single particle would scale to .45 and round to none, so the count is kept at
    // 1 or more.
    EXPECT_EQ(BossVfx::N(1), 1) << "a burst is never emptied";
    EXPECT_FLOAT_EQ(ArenaAir::FxScale(), share.arenaScenery);

    // A dim of zero darkens nothing but still brings the runner and its volumes into being.
    CaptureScreenFx::Dim(0);
    Step();
    const engine::PostVolume* glow = Glow();
    ASSERT_NE(glow, nullptr);
    // Without bloom the value has to be unset, which is different from an intensity of zero.
    EXPECT_EQ(glow->bloomIntensity.has_value(), share.captureBloom);
    if (share.captureBloom) EXPECT_FLOAT_EQ(*glow->bloomIntensity, 2.4f);
}

INSTANTIATE_TEST_SUITE_P(EachPlatform, PlatformEffectsTest,
                         testing::Values(PlatformShare{PlatformKind::Desktop, 1.f, 20, 1.f, true},
                                         PlatformShare{PlatformKind::Phone, .65f, 13, .6f, false},
                                         PlatformShare{PlatformKind::Web, .45f, 9, .4f, false}));

}  // namespace
}  // namespace game
