#include "game/Startup.h"

#include "base/Files.h"
#include "core/TirvastInfo.h"
#include "game/account/ServerSync.h"
#include "game/field/combat/BattleSettings.h"
#include "game/state/WebStorageFlush.h"

namespace game {
namespace {

engine::StartHooks Hooks() {
    return {
        .atRegistration = {ServerSync::ResetStatics, BattleSettings::ResetStatics},
        .beforeFirstScene = {WebStorageFlush::Boot},
        .afterFirstScene = {},
    };
}

}  // namespace

engine::AppOptions Startup(engine::Platform platform) {
    return {.window = {.title = "Tirvast"},
            .platform = std::move(platform),
            .content = {base::ContentFolder() / "game"},
            .firstScene = std::string(core::TirvastInfo::BootScene),
            .hooks = Hooks()};
}

}  // namespace game
