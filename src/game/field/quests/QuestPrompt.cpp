/*
 * Offers a talk with the nearest quest giver: Caption words the offer and Take accepts it. Each
 * asks for the nearest one anew, so nothing is remembered between them.
 */
#include "game/field/quests/QuestPrompt.h"

#include "game/field/quests/QuestGiver.h"
#include "game/field/quests/QuestService.h"

namespace game {
namespace {

std::string Suffix(QuestMarker marker) {
    switch (marker) {
        case QuestMarker::RewardReady: return Loc::T("  (มีรางวัลให้รับ)", "  (reward ready)");
        case QuestMarker::Available: return Loc::T("  (มีภารกิจ)", "  (quest available)");
        // A giver without a quest or reward gets no suffix but can still be talked to.
        default: return "";
    }
}

}  // namespace

TIRVAST_COMPONENT(QuestPrompt);

QuestPrompt::QuestPrompt()
    : PromptBar({.key = engine::Key::Y,
                 .sortingOrder = 301,
                 .bottom = 372.f,
                 .width = 1180.f,
                 .fontSize = 42.f,
                 .trim = {.55f, .85f, 1.f, .9f},
                 .ink = {.8f, .95f, 1.f}}) {}

std::string QuestPrompt::Caption() const {
    const QuestGiver* giver = Nearest<QuestGiver>();
    // No offer while the quest log is open, even with a giver near.
    if (!giver || QuestGiver::PanelOpen) return "";
    // The Y in this text repeats the key given to PromptBar above; change both together.
    return ByDevice(Loc::T("แตะเพื่อคุยกับ ", "Tap to talk to "),
                    Loc::T("กด Y หรือคลิกเพื่อคุยกับ ", "Press Y or click to talk to ")) +
           giver->DisplayName() + Suffix(QuestService::NpcMarker(giver->npcId));
}

void QuestPrompt::Take() {
    // Needs a giver to be near, which is when Caption has something to offer.
    Nearest<QuestGiver>()->Talk();
}

}  // namespace game
