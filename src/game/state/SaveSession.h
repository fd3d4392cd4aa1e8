#pragma once

#include "core/items/BagState.h"
#include "core/items/Inventory.h"
#include "game/Prelude.h"
#include "game/state/DeviceClock.h"

namespace game {

/// Holds the player's record for the life of a scene. Others change it in place, and end each change with `Persist`.
class SaveSession final : public Component {
public:
    static constexpr int Order = -100;

    /// Null in a scene without one, and between scenes: every caller asks.
    static SaveSession* Instance() { return instance; }

    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// Writes the save file, and offers the player's choices to the server.
    void Persist();
    base::Ticks Now() const { return Clock.UtcNow(); }

    core::SaveData Data;
    DeviceClock Clock{Data};
    core::Inventory Inventory{Data.items};
    core::BagState Bag{Data.equippedItems, Data.lockedItems};

    /// Off, it starts from a fresh record and keeps nothing.
    bool useSaveFile = true;

private:
    void PersistOnLeaving();

    static inline Ref<SaveSession> instance;

    Subscriptions subscriptions;
};

}  // namespace game
