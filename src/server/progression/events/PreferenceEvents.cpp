#include "core/boot/NameRules.h"
#include "core/gacha/Wardrobe.h"
#include "server/progression/RecordRepair.h"
#include "server/progression/events/Events.h"

namespace server {
namespace {

/// What the record already holds is no choice, and is never refused: a record from before a check was made is mended
/// instead.
bool Changes(const std::optional<std::string>& given, const std::string& held) {
    return given && *given != held;
}

}  // namespace

base::Result<> OnName(Player& player, const GameEvent& event) {
    if (core::NameRules::Validate(event.name)) return base::Fail("not a valid name");
    player.save.playerName = core::NameRules::Clean(event.name);
    return {};
}

base::Result<> OnPrefs(Player& player, const GameEvent& event) {
    core::SaveData& save = player.save;
    // The game offers only the costumes and scenes that the record allows. Items may be gone by the time their slots
    // and locks arrive, used or sold in the same batch, so those are mended below rather than refused.
    if (Changes(event.equippedCostume, save.equippedCostume) &&
        !core::Wardrobe::MayWear(save, *event.equippedCostume)) {
        return base::Fail("not a costume that the tamer has");
    }
    if (Changes(event.lastScene, save.lastScene) && !IsResumeScene(*event.lastScene)) {
        return base::Fail("not a world scene");
    }

    const auto take = [](auto& field, const auto& given) {
        if (given) field = *given;
    };
    take(save.quickItems, event.quickItems);
    take(save.equippedItems, event.equippedItems);
    take(save.lockedItems, event.lockedItems);
    take(save.equippedCostume, event.equippedCostume);
    take(save.lastScene, event.lastScene);
    take(save.hasLastPos, event.hasLastPos);
    take(save.lastX, event.lastX);
    take(save.lastY, event.lastY);
    take(save.lastZ, event.lastZ);
    take(save.lastYaw, event.lastYaw);

    // A device that could not read its save would send false, and the story would be told again.
    save.tutorialDone |= event.tutorialDone;
    save.prologueDone |= event.prologueDone;

    RepairPreferences(save, player.tables);
    return {};
}

}  // namespace server
