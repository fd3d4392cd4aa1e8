#pragma once

#include "core/gacha/Wardrobe.h"
#include "engine/assets/Record.h"
#include "game/presentation/characters/CostumeDef.h"

namespace game {

/// Every costume, in the order in which menus list them.
class CostumeCatalog final : public engine::Record<CostumeCatalog> {
public:
    // The server lets every tamer wear these two.
    std::string defaultId{core::Wardrobe::FemaleStarter}, defaultMaleId{core::Wardrobe::MaleStarter};
    std::vector<CostumeDef> costumes;

    void Describe(Fields& fields);

    const CostumeDef* Find(std::string_view id) const;
    /// Content without both defaults is refused, so there always is one.
    const CostumeDef& DefaultFor(std::string_view gender) const;
    /// Every gender but "male" counts as "female".
    static bool Fits(const CostumeDef* costume, std::string_view gender);
};

}  // namespace game
