#pragma once

#include <span>
#include <string>

#include "core/Loc.h"
#include "core/TirvastInfo.h"
#include "core/tables/ItemCatalog.h"

namespace core {

enum class QuestKind { Story, Daily, Npc, Achievement };

/// One quest: its goal and its reward.
struct QuestDef {
    std::string id;
    QuestKind kind;
    std::string titleTh;
    std::string titleEn;
    std::string descTh;
    std::string descEn;
    std::string obj;  // "talk", "visit", "kill", "capture", "hatch", "sell", "buy", "use", "level", "partners", "boss"
    int target;
    std::string param;  // Whom to talk to, or which scene to visit.
    std::string giver;
    std::string prereq;
    int gold;
    int exp;
    std::string itemId;
    int itemCount = 0;

    std::string Title() const { return Loc::T(titleTh, titleEn); }
    std::string Desc() const { return Loc::T(descTh, descEn); }
};

/// The game's thirty quests.
struct QuestCatalog {
    static constexpr char Ren[] = "ren";
    static constexpr char May[] = "may";
    static constexpr std::string_view Npcs[] = {Ren, May};
    static constexpr std::string_view Forest = TirvastInfo::ForestScene;
    static constexpr std::string_view Capital = TirvastInfo::CapitalScene;

    static std::span<const QuestDef> All();
    static const QuestDef* Get(std::string_view id);

    static std::string NpcName(std::string_view id);
    static std::string RewardText(const QuestDef& quest, const ItemCatalog& items);
};

}  // namespace core
