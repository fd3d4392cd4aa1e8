/*
 * Checks which scene a launch opens. Each case writes a save to disk and asks BootFlow, whose
 * answer is the forest unless the prologue is done and the last scene is one it knows.
 */
#include "base/Files.h"
#include "core/TirvastInfo.h"
#include "engine/ContentTest.h"
#include "game/state/SaveStore.h"
#include "game/world/boot/BootFlow.h"

namespace game {
namespace {

using core::TirvastInfo;
using StartSceneTest = test::ContentTest;

TEST_F(StartSceneTest, OnlyACharacterPastThePrologueInAKnownSceneStartsOutsideTheForest) {
    // This must come before the first save is written.
    EXPECT_EQ(BootFlow::ResolveStartScene(), TirvastInfo::ForestScene) << "a first launch";

    struct Case {
        bool prologueDone;
        std::string_view lastScene, start;
    };
    // The first row fails by its prologue alone, the next two by an empty and an unknown scene.
    constexpr Case Cases[] = {
        {false, TirvastInfo::CapitalScene, TirvastInfo::ForestScene},
        {true, "", TirvastInfo::ForestScene},
        {true, "Tirvast_Nowhere", TirvastInfo::ForestScene},
        {true, TirvastInfo::CapitalScene, TirvastInfo::CapitalScene},
        {true, TirvastInfo::VolcanoScene, TirvastInfo::VolcanoScene},
    };
    for (const Case& saved : Cases) {
        core::SaveData save;
        save.characterCreated = true;
        save.prologueDone = saved.prologueDone;
        save.lastScene = saved.lastScene;
        ASSERT_TRUE(SaveStore::Save(save));
        EXPECT_EQ(BootFlow::ResolveStartScene(), saved.start) << saved.lastScene << " " << saved.prologueDone;
    }

    // The text breaks off after a key, so it does not parse, although it claims a finished
    // prologue.
    ASSERT_TRUE(base::WriteFileAtomically(SaveStore::PathOnDisk(), R"({"prologueDone": true, "lastScene": )"));
    EXPECT_EQ(BootFlow::ResolveStartScene(), TirvastInfo::ForestScene) << "a save that cannot be read";
}

}  // namespace
}  // namespace game
