/*
 * Lists the team above the stored monsters and moves them between the two. With room on the team a
 * stored monster joins at once. With a full team it is remembered in `pendingBoxId`, the page is
 * rebuilt with swap buttons on the team rows, and the next press on one of those completes the
 * exchange. Every finished move goes through Report, which leaves a notice, forgets the pending
 * monster and asks for a rebuild from the top. Changes that the party itself announces also mark
 * the page as out of date.
 */
#include "game/ui/menu/tabs/BoxTab.h"

#include "game/field/party/PartyFieldController.h"
#include "game/state/SaveSession.h"

namespace game {
namespace {

constexpr int TeamLimit = PartyFieldController::TeamLimit;
constexpr float RowStep = 72.f, LabelStep = 56.f;
constexpr Color StatusInk{.55f, .95f, .65f};
constexpr auto NameOf = PartyFieldController::SpeciesName;

// Falls back to level 1 when there is no session or the save has no entry for the member.
int LevelOf(const std::string& memberId) {
    const SaveSession* session = SaveSession::Instance();
    if (!session) return 1;
    const auto& monsters = session->Data.monsters;
    const auto found = std::ranges::find(monsters, memberId, &core::MonsterProgress::memberId);
    return found != monsters.end() ? found->level : 1;
}

void AddMonsterRow(const MenuPage& page, float y, const std::string& memberId, std::string_view status,
                   std::string_view caption, engine::Widget::Action action, std::optional<Color> wash = {}) {
    const auto row = page.AddRow("MonsterRow_" + memberId, y, 64, wash);
    MenuPage::AddOrb(row, 14, memberId);
    MenuPage::AddCell(row, "Name", 74, 366, NameOf(memberId), 34);
    MenuPage::AddCell(row, "Level", 460, 160, fmt::format("Lv.{}", LevelOf(memberId)), 32, Skin::Gold);
    MenuPage::AddCell(row, "Status", 640, 260, status, 30, StatusInk);
    Skin::AddButton(row, "Action", {engine::Anchor::Right, {-12, 0}, {240, 52}}, caption, std::move(action),
                    {Skin::Finish::Gold, 32});
}

}  // namespace

// The party is looked up once, when the tab is made. If there is none then, the page keeps to its
// in-game-only text.
BoxTab::BoxTab() : party(World::Current().Find<PartyFieldController>()) {
    if (party) partyChanged = party->Changed.Subscribe([this] { outOfDate = true; });
}

// Pressing the tab's button abandons a half-made swap and clears the result of the last move.
void BoxTab::OnChosen() {
    notice.clear();
    pendingBoxId.clear();
}

void BoxTab::Build(const MenuPage& page) {
    page.AddHeading(Loc::T("ทีมและตู้เก็บมอนสเตอร์", "Team and Monster Box"));
    page.AddText(
        Loc::T(fmt::format("ทีมพกได้สูงสุด {} ตัว ส่วนที่เกินจะอยู่ในตู้ (เก็บเข้า/ดึงออกได้ตลอด) "
                           "ตัวที่อยู่ในสนามหรือกำลังเป็นไข่เก็บเข้าตู้ไม่ได้",
                           TeamLimit),
               fmt::format("Your team holds up to {} monsters; the rest stay in the box (store or take out any "
                           "time). A monster that is out in the field or is an egg can't be stored.",
                           TeamLimit)),
        28, Skin::Dim, 84, 70);
    const std::string status = Status();
    if (!status.empty()) page.AddText(status, 30, Skin::Gold, 158, 44);
    // The status line takes 158 to 202, so the lists start at 206 below it, or move up to 158 when
    // there is none.
    const float y = status.empty() ? 158 : 206;
    // The lists and their buttons use `party` without checking it, so nothing below may be built
    // without one.
    if (!party || !SaveSession::Instance()) return page.AddOnlyInGame(y);
    AddStored(page, AddTeam(page, y) + 16);
}

// A pending swap takes precedence over the notice, as the player has to be told what to press
// next.
std::string BoxTab::Status() const {
    if (pendingBoxId.empty()) return notice;
    const std::string name = NameOf(pendingBoxId);
    return Loc::T("เลือกตัวในทีมที่จะสลับกับ " + name + " (แตะปุ่ม \"สลับ\")",
                  "Choose a team monster to swap with " + name + " (tap \"Swap\")");
}

// Returns the y just below the last row, where the stored list carries on. Empty slots are skipped
// and take no space, so a row's position on the page doesn't tell its slot.
float BoxTab::AddTeam(const MenuPage& page, float y) {
    page.AddText(fmt::format("{}  {} / {}", Loc::T("ทีม", "Team"), party->OwnedCount(), TeamLimit), 36, Skin::Gold, y,
                 50);
    y += LabelStep;
    const core::PartyRoster& roster = party->Roster();
    for (int slot = 0; slot < PartyFieldController::SlotCount; ++slot) {
        if (!roster.IsOccupied(slot)) continue;
        const std::string status = slot == roster.ActiveIndex() ? Loc::T("อยู่ในสนาม", "In the field")
                                   : roster.IsFainted(slot)     ? Loc::T("เป็นไข่", "Egg")
                                                                : "";
        AddMonsterRow(page, y, roster.GetMemberId(slot), status,
                      pendingBoxId.empty() ? Loc::T("เก็บเข้าตู้", "To box") : Loc::T("สลับ", "Swap"),
                      [this, slot] { Store(slot); });
        y += RowStep;
    }
    return y;
}

void BoxTab::AddStored(const MenuPage& page, float y) {
    const auto stored = PartyFieldController::StoredMembers();
    page.AddText(
        Loc::T(fmt::format("ตู้เก็บมอนสเตอร์  {} ตัว", stored.size()), fmt::format("Monster Box  {}", stored.size())), 36,
        Skin::Gold, y, 50);
    y += LabelStep;
    if (stored.empty()) page.AddText(Loc::T("ยังไม่มีมอนสเตอร์ในตู้", "No monsters in the box yet"), 30, Skin::Dim, y, 44);
    // The caption follows the same test as TakeOut: a full team means the press only chooses a
    // monster to swap in.
    const std::string caption =
        party->OwnedCount() >= TeamLimit ? Loc::T("เลือกสลับ", "Swap in") : Loc::T("ใส่ในทีม", "To team");
    for (const std::string& memberId : stored) {
        // The id is copied into the action, since `stored` is gone by the time the button is
        // pressed.
        AddMonsterRow(
            page, y, memberId, "", caption, [this, memberId] { TakeOut(memberId); },
            memberId == pendingBoxId ? std::optional(MenuPage::Highlight) : std::nullopt);
        y += RowStep;
    }
}

// Serves both captions of a team row: a plain move to the box, or the first half of a swap when a
// stored monster is pending.
void BoxTab::Store(int slot) {
    // The name is read first, because after the move the slot no longer holds this monster.
    const std::string name = NameOf(party->GetMemberId(slot));
    const base::Result<> stored = party->MoveToBox(slot);
    if (pendingBoxId.empty()) return Report(stored, name + Loc::T(" ถูกเก็บเข้าตู้แล้ว", " moved to the box"));
    const std::string other = NameOf(pendingBoxId);
    // The team member has to leave first to free a place for the pending one. If that move fails,
    // its error is reported and the second move isn't tried.
    Report(stored ? party->MoveToTeam(pendingBoxId) : stored,
           Loc::T("สลับ " + name + " กับ " + other + " แล้ว", "Swapped " + name + " with " + other));
}

void BoxTab::TakeOut(const std::string& memberId) {
    if (party->OwnedCount() < TeamLimit)
        return Report(party->MoveToTeam(memberId), NameOf(memberId) + Loc::T(" เข้าทีมแล้ว", " joined the team"));
    // Nothing moves yet. The rebuild starts from the top because the instruction and the team rows
    // to choose from are there, while the pressed row may be far down.
    pendingBoxId = memberId;
    RebuildFromTop();
}

// A failed move shows the error's own message in place of `success`. The pending choice is dropped
// either way, so after a failure the player chooses again.
void BoxTab::Report(const base::Result<>& move, std::string success) {
    notice = move ? std::move(success) : move.error().message;
    pendingBoxId.clear();
    RebuildFromTop();
}

}  // namespace game
