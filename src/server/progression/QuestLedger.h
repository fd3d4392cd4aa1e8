#pragma once

#include <optional>

#include "core/quests/QuestCatalog.h"
#include "core/save/SaveData.h"

namespace server {

/// Keeps the quest entries of a record. Story quests open one after another. They and the achievements are measured
/// against the whole of a player's life, so none can become impossible; dailies and the townsfolk's count from when
/// they are given.
class QuestLedger {
public:
    explicit QuestLedger(core::SaveData& save) : save(save) {}

    /// Gives the dailies afresh on a new day, opens what is due, and takes the lifetime measures.
    void Refresh(int today);

    /// Notes one deed by its objective keyword: `Count("kill")`, `Count("talk", "ren")`.
    void Count(std::string_view objective, std::string_view param = "");

    base::Result<> Accept(const core::QuestDef& quest);
    base::Result<> MarkClaimed(const core::QuestDef& quest);

private:
    core::QuestProgress* Entry(std::string_view id);
    bool IsClaimed(std::string_view id);
    std::optional<int> LifetimeMeasure(const core::QuestDef& quest) const;

    core::SaveData& save;
};

}  // namespace server
