#pragma once

#include "core/tables/ItemDefinition.h"
#include "game/Prelude.h"

namespace game {

/// A place on the character screen where one piece of gear is worn.
struct GearSlot {
    static const std::array<GearSlot, 11> Slots;

    std::string Name() const { return Loc::T(th, en); }
    bool Takes(std::string_view equipSlot) const {
        return equipSlot == icon || (!alsoAccepts.empty() && equipSlot == alsoAccepts);
    }
    const core::ItemDefinition* Worn() const;
    /// What the bag holds for it, the best first.
    std::vector<const core::ItemDefinition*> Fits() const;

    /// Also the `equipSlot` that it is meant for.
    std::string_view icon;
    std::string_view th, en;
    /// In the pixels of the painting, y down.
    Rect art;
    std::string_view alsoAccepts = {};
};

}  // namespace game
