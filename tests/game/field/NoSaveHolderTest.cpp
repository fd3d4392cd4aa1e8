/*
 * Builds the player rig from its template with the SaveSession entry taken out, then uses the
 * hatchery and progression services it carries. Both must work without a session: the hatchery
 * takes an egg, and progression has no tamer to pay.
 */
#include "engine/ContentTest.h"
#include "engine/assets/Template.h"
#include "game/field/Fighters.h"
#include "game/field/eggs/HatcheryController.h"
#include "game/field/growth/ProgressionService.h"
#include "game/state/GameTables.h"
#include "game/state/SaveSession.h"

namespace game {
namespace {

using NoSaveHolderTest = test::ContentTest;

// Without a save holder the player's services play on a fresh record, and a kill pays the tamer nothing.
TEST_F(NoSaveHolderTest, ThePlayersServicesRunOnAFreshRecord) {
    engine::Template unsaved;
    // The description is copied into a template of the test's own, so the erase below leaves the
    // loaded asset as it was.
    unsaved.description = Assets::Load<engine::Template>("Player/Rig").value()->description;
    std::erase_if(std::get<engine::Value::Map>(unsaved.description.data),
                  [](const engine::Value::Entry& entry) { return entry.key == "SaveSession"; });
    Entity& rig = unsaved.Instantiate();
    Step(3);
    // Confirms that the erase hit its entry; a misspelt key would leave the session in and void
    // the checks below.
    ASSERT_EQ(SaveSession::Instance(), nullptr);

    HatcheryController& hatchery = *HatcheryController::Instance();
    EXPECT_EQ(hatchery.Hatchery().NestSlots(), 5);
    ASSERT_TRUE(hatchery.LayCapturedEgg(GameTables().partners.front().id, 4));
    EXPECT_EQ(hatchery.StateOf(GameTables().partners.front().id), EggState::Incubating);

    ProgressionService& progression = *ProgressionService::Instance();
    EXPECT_EQ(progression.Tamer(), nullptr);
    Fighter(Faction::Wild).Kill();
    progression.GrantTamerExp(500);
    // Neither the kill nor the 500 points granted directly move the tamer's fighter off level 1.
    EXPECT_EQ(rig.Child("Tamer")->Get<Combatant>()->Level, 1);
}

}  // namespace
}  // namespace game
