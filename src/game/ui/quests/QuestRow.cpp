/*
 * Builds one quest's row: title, description, reward, progress bar and button, all from the quest
 * service's state at that moment. A claimed quest is shown as completed before anything else is
 * considered. Title colour, description and button all ask Unlocked, so they agree on whether the
 * quest is locked.
 */
#include "game/ui/quests/QuestRow.h"

#include "game/field/quests/QuestService.h"
#include "game/state/GameTables.h"
#include "game/ui/quests/RowAction.h"

namespace game {
namespace {

using core::QuestCatalog, core::QuestDef, engine::Align, engine::Anchor, Skin::Finish;

constexpr Color CompletedWash{.12f, .24f, .19f, .9f}, CompletedInk{.6f, .9f, .7f}, LockedInk{.6f, .6f, .7f};

// Only NPC quests can be locked here. One with an entry stays unlocked without another look at its
// prerequisite.
bool Unlocked(const QuestDef& quest) {
    return quest.kind != core::QuestKind::Npc || QuestService::Entry(quest.id) || QuestService::PrereqMet(quest);
}

// The order of the checks ranks the states: claimed, claimable, available, under way, locked. "In
// progress" is simply what remains of the unlocked quests, so an achievement short of its target
// shows it as well.
RowAction ActionOf(const QuestDef& quest, std::string_view npcId) {
    if (QuestService::IsClaimed(quest.id)) return {Loc::T("สำเร็จแล้ว", "Completed")};
    if (QuestService::CanClaim(quest)) {
        // The handler keeps a reference to the quest, so the definition must outlive the button.
        return {Loc::T("รับรางวัล", "Claim reward"), Finish::Green,
                [&quest] { QuestService::Claim(quest, [](bool) {}); }};
    }
    if (QuestService::IsAvailable(quest)) {
        // The way to the quest's giver is a longer text, on a button that cannot be pressed.
        if (quest.giver != npcId)
            return {Loc::T("ไปคุยกับ ", "Talk to ") + QuestCatalog::NpcName(quest.giver), Finish::Gold, {}, 22};
        return {Loc::T("รับเควส", "Accept quest"), Finish::Gold, [&quest] { QuestService::Accept(quest); }};
    }
    if (Unlocked(quest)) return {Loc::T("กำลังทำ", "In progress"), Finish::Blue};
    return {Loc::T("ยังไม่ปลดล็อก", "Locked")};
}

std::string Description(const QuestDef& quest) {
    if (Unlocked(quest)) return quest.Desc();
    const QuestDef* prerequisite = QuestCatalog::Get(quest.prereq);
    // Falls back on the prerequisite's id when the catalog does not know it, so the sentence still
    // names something.
    const std::string first = '"' + (prerequisite ? prerequisite->Title() : quest.prereq) + '"';
    return Loc::T("ต้องทำ " + first + " ให้เสร็จก่อน", "Complete " + first + " first");
}

}  // namespace

void AddQuestRow(const engine::Widget& list, const QuestDef& quest, std::string_view npcId) {
    const bool completed = QuestService::IsClaimed(quest.id);
    // Only a completed row brings its own wash; the others pass none and leave the choice to the
    // skin.
    const auto row = Skin::AddRow(list, "Row_" + quest.id, engine::Sized(0, 170),
                                  completed ? std::optional(CompletedWash) : std::nullopt);
    const auto addLine = [&](std::string name, Vec2 at, Vec2 size, std::string_view text, float fontSize, Color ink) {
        row.AddLabel(std::move(name), {Anchor::TopLeft, at, size}, text,
                     {.size = fontSize, .color = ink, .align = Align::Left, .minSize = 20, .wrap = false});
    };
    addLine("Title", {24, -12}, {820, 50}, quest.Title(), 38,
            completed         ? CompletedInk
            : Unlocked(quest) ? Color::White
                              : LockedInk);
    addLine("Desc", {24, -62}, {820, 44}, Description(quest), 28, Skin::Pale);
    addLine("Reward", {24, -118}, {900, 44},
            Loc::T("รางวัล: ", "Reward: ") + QuestCatalog::RewardText(quest, GameTables().items), 27, Skin::Gold);

    // A claimed quest shows its full target, such as 5 / 5, without asking the service for
    // progress.
    const int progress = completed ? quest.target : QuestService::Progress(quest);
    // The cast keeps the fraction: 2 of 5 fills .4 of the bar in gold, and from 5 on it is green.
    Skin::AddBar(row, "Bar", {Anchor::TopRight, {-30, -22}, {300, 26}}, static_cast<float>(progress) / quest.target,
                 progress >= quest.target ? "green" : "gold");
    row.AddLabel("Num", {Anchor::TopRight, {-30, -54}, {300, 36}}, fmt::format("{} / {}", progress, quest.target),
                 {.size = 28, .align = Align::Right});
    ActionOf(quest, npcId).AddTo(row, "Action", 92);
}

}  // namespace game
