/*
 * Keeps the career ids, the career and perk records and the limits that the level and price rules
 * read. Both languages stay in the records, and each text getter passes the pair to Loc::T again
 * on every call, so no chosen text is stored.
 */
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/Loc.h"

namespace core {

struct CareerIds {
    static constexpr char Harmonist[] = "harmonist";
    static constexpr char Bondcatcher[] = "bondcatcher";
    static constexpr char Nestkeeper[] = "nestkeeper";
};

struct CareerPerk {
    int level;
    std::string th;
    std::string en;

    std::string Text() const { return Loc::T(th, en); }
};

struct CareerDef {
    std::string id;
    std::string teacher;
    std::string nameTh;
    std::string nameEn;
    std::string descTh;
    std::string descEn;
    std::string xpFromTh;
    std::string xpFromEn;
    std::vector<CareerPerk> perks;

    std::string Name() const { return Loc::T(nameTh, nameEn); }
    std::string Desc() const { return Loc::T(descTh, descEn); }
    std::string XpFrom() const { return Loc::T(xpFromTh, xpFromEn); }
};

/// The three careers that the townsfolk teach.
struct CareerCatalog {
    // The ceiling in CareerRules::LevelCap, which a tamer reaches at level 36: 36 / 4 + 1 = 10.
    static constexpr int MaxLevel = 10;
    static constexpr int FirstCareerCost = 0;
    static constexpr int NextCareerCost = 150;

    static std::span<const CareerDef> All();
    static const CareerDef* Get(std::string_view id);
};

}  // namespace core
