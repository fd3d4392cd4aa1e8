#pragma once

#include "game/ui/bag/BagScreen.h"
#include "game/ui/bag/character/GearSlot.h"

namespace game {

/// The character screen: the tamer among its gear slots, what the gear does, and the outfits that it owns.
class CharacterPanel final : public BagScreen {
private:
    static constexpr int WeaponSlot = 4;

    void Build() override;
    void Refresh() override;
    void OnOpen() override { PickSlot(active); }

    void PickSlot(int slot);
    void AddSlot(int index);
    void AddOutfits(const engine::Widget& page);
    void AddCard(const engine::Widget& page) const;
    void AddPieces(const engine::Widget& page);

    /// All that a refresh builds anew.
    engine::Widget changing;
    int active = WeaponSlot;
    const core::ItemDefinition* shown = nullptr;
};

}  // namespace game
