#pragma once

#include <array>
#include <vector>

#include "base/Record.h"
#include "core/Loc.h"
#include "core/items/BagRules.h"
#include "core/items/StatNames.h"

namespace core {

/// One bonus of an item, such as "คริติคอล" and "+3%".
struct StatLine {
    std::string label;
    std::string labelEn;
    std::string value;
    std::string icon;

    std::string Label() const { return Loc::T(label, labelEn.empty() ? StatNames::English(label) : labelEn); }

    RECORD_FIELDS(label, labelEn, value, icon)
};

/// One kind of item.
struct ItemDefinition {
    std::string id;
    std::string displayName;
    std::string displayNameEn;
    std::string description;
    std::string descriptionEn;
    ItemCategory category = ItemCategory::Material;
    ItemRarity rarity = ItemRarity::Common;
    std::string typeLabel;
    std::string typeLabelEn;
    std::string icon;  // A sprite's name; the tables give "Items/" and the id to an item that names none.
    std::array<float, 4> iconTint = {1, 1, 1, 1};
    std::string equipSlot;  // Empty for what cannot be worn.
    int level = 0;
    int requiredLevel = 0;
    int maxLevel = 0;
    std::string mainStatLabel;
    std::string mainStatLabelEn;
    std::string mainStatValue;
    std::vector<StatLine> bonuses;
    bool upgradable = false;
    int sellPrice = 0;  // 0 for what cannot be sold.

    std::string Name() const { return Loc::T(displayName, displayNameEn); }
    std::string Description() const { return Loc::T(description, descriptionEn); }
    std::string TypeLabel() const { return Loc::T(typeLabel, typeLabelEn); }
    std::string MainStatLabel() const { return StatLine{.label = mainStatLabel, .labelEn = mainStatLabelEn}.Label(); }
    bool IsEquipment() const { return !equipSlot.empty(); }
    int MaxLevel() const { return maxLevel > 0 ? maxLevel : level; }
    bool LevelOk(int tamerLevel) const { return requiredLevel <= 0 || tamerLevel >= requiredLevel; }

    RECORD_FIELDS(id, displayName, displayNameEn, description, descriptionEn, category, rarity, typeLabel, typeLabelEn,
                  icon, iconTint, equipSlot, level, requiredLevel, maxLevel, mainStatLabel, mainStatLabelEn,
                  mainStatValue, bonuses, upgradable, sellPrice)
};

}  // namespace core
