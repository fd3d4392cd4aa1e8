#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Record.h"

namespace server {

/// One event or claim as the game reports it. Each type `t` uses a few of the fields.
struct GameEvent {
    using Ids = std::vector<std::string>;

    std::string t;
    std::string id;
    std::string memberId;
    std::string active;
    std::string offer;
    std::string npc;
    std::string scene;
    std::string name;
    int lvl = 0;
    int exp = 0;
    int amount = 0;
    int secs = 0;

    // Of "prefs", where what is left out stays as it is.
    std::optional<Ids> quickItems;
    std::optional<Ids> equippedItems;
    std::optional<Ids> lockedItems;
    std::optional<std::string> equippedCostume;
    std::optional<std::string> lastScene;
    std::optional<bool> hasLastPos;
    std::optional<float> lastX;
    std::optional<float> lastY;
    std::optional<float> lastZ;
    std::optional<float> lastYaw;
    bool tutorialDone = false;
    bool prologueDone = false;

    RECORD_FIELDS(t, id, memberId, active, offer, npc, scene, name, lvl, exp, amount, secs, quickItems, equippedItems,
                  lockedItems, equippedCostume, lastScene, hasLastPos, lastX, lastY, lastZ, lastYaw, tutorialDone,
                  prologueDone)
};

}  // namespace server
