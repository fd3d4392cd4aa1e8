/*
 * Builds the options the engine runs the game with: window title, platform, content folder, first
 * scene and start hooks. `Startup` is the way in from outside, and `Hooks` supplies its last
 * member. No hook is called here; the functions are only handed over, sorted into three stages by
 * when they are due. A class that has work in more than one stage is listed in each.
 */
#include "game/Startup.h"

#include "base/Files.h"
#include "core/TirvastInfo.h"
#include "game/account/ServerSync.h"
#include "game/boss/BossDungeon.h"
#include "game/boss/arena/BossArena.h"
#include "game/field/combat/BattleSettings.h"
#include "game/field/quests/QuestGiver.h"
#include "game/field/quests/QuestService.h"
#include "game/online/gate/BossDungeonGate.h"
#include "game/online/room/NetPresence.h"
#include "game/presentation/effects/VfxHub.h"
#include "game/state/LanguageSettings.h"
#include "game/state/SceneTextLocalizer.h"
#include "game/state/WebStorageFlush.h"
#include "game/state/logs/HitchLogger.h"
#include "game/state/logs/PlayerLogFile.h"
#include "game/story/tutorial/TutorialGuide.h"
#include "game/ui/quests/QuestPanel.h"
#include "game/ui/settings/GameSettings.h"
#include "game/ui/settings/UiScale.h"
#include "game/world/atmosphere/NightCharacterLight.h"
#include "game/world/audio/SceneMusic.h"
#include "game/world/boot/LanguageCornerButton.h"
#include "game/world/town/ShopKeeper.h"
#include "game/world/travel/ResumeRunner.h"
#include "game/world/travel/SceneArrivalRunner.h"

namespace game {
namespace {

engine::StartHooks Hooks() {
    // `BossDungeon` and `NetPresence` stand in the first list and again in the last, so their
    // statics are reset before they boot. `PlayerLogFile` is split likewise: `Init` before the
    // first scene, its heartbeat after.
    return {
        .atRegistration = {ServerSync::ResetStatics, BattleSettings::ResetStatics, QuestGiver::ResetStatics,
                           ShopKeeper::ResetStatics, BossDungeon::ResetStatics, NetPresence::ResetStatics},
        .beforeFirstScene = {PlayerLogFile::Init, LanguageSettings::Load, SceneTextLocalizer::Boot,
                             NightCharacterLight::Boot, WebStorageFlush::Boot, UiScale::Apply,
                             GameSettings::ApplyOnStart},
        .afterFirstScene = {PlayerLogFile::StartHeartbeat, HitchLogger::Boot, SceneArrivalRunner::Init,
                            ResumeRunner::Init, SceneMusic::Init, QuestService::Boot, LanguageCornerButton::Hook,
                            VfxHub::Boot, BossDungeon::Boot, BossArena::Boot, BossDungeonGate::Boot, NetPresence::Boot,
                            QuestPanel::Boot, TutorialGuide::Hook},
    };
}

}  // namespace

engine::AppOptions Startup(engine::Platform platform) {
    // The initializers must keep the order in which `AppOptions` declares its members, or this
    // does not compile.
    return {.window = {.title = "Tirvast"},
            .platform = std::move(platform),
            .content = {base::ContentFolder() / "game"},
            .firstScene = std::string(core::TirvastInfo::BootScene),
            .hooks = Hooks()};
}

}  // namespace game
