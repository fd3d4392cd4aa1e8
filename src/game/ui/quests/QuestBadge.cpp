/*
 * Shows or hides the badge by the number of claimable quests, on enabling and after each quest
 * change.
 */
#include "game/ui/quests/QuestBadge.h"

#include "game/field/quests/QuestService.h"

namespace game {

TIRVAST_COMPONENT(QuestBadge);

void QuestBadge::OnEnable() {
    questsChanged = QuestService::Changed.Subscribe([this] { Refresh(); });
    Refresh();
}

void QuestBadge::Refresh() {
    badge->SetActive(QuestService::ClaimableCount() > 0);
}

}  // namespace game
