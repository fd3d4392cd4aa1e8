#pragma once

#include <string>

#include "core/save/SaveData.h"

namespace core {

/// Who of a record's partners is on the team and who in the Monster Box. Each move says whether it was allowed.
struct Team {
    static constexpr int Limit = 4;

    /// Members that are eggs count too.
    static int Size(const SaveData& save);
    static bool Has(const SaveData& save, std::string_view memberId);

    /// On the team, and not turned into an egg.
    static bool CanFight(const SaveData& save, std::string_view memberId);

    /// A new partner joins the team, or the box when the team is full.
    static bool Join(SaveData& save, std::string_view memberId);
    static bool MoveToBox(SaveData& save, std::string_view memberId);
    static bool MoveToTeam(SaveData& save, std::string memberId);
};

}  // namespace core
