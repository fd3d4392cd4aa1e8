#include "core/boot/NameRules.h"
#include "server/progression/RecordRepair.h"
#include "server/progression/events/Events.h"

namespace server {

base::Result<> OnName(Player& player, const GameEvent& event) {
    if (core::NameRules::Validate(event.name)) return base::Fail("not a valid name");
    player.save.playerName = core::NameRules::Clean(event.name);
    return {};
}

base::Result<> OnPrefs(Player& player, const GameEvent& event) {
    core::SaveData& save = player.save;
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
