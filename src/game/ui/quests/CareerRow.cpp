/*
 * Builds one career's row in the log: title with level, description, perks, a progress bar and a
 * button. Everything is read from the career service and the save while the row is built, so the
 * row is a snapshot that changes only when its list is built again. StandingIn chooses what the
 * bar tells and ActionOf what the button says and does. In both, the first check that matches
 * wins, so their order matters.
 */
#include "game/ui/quests/CareerRow.h"

#include "base/Text.h"
#include "core/careers/CareerRules.h"
#include "core/quests/QuestCatalog.h"
#include "game/account/ServerSync.h"
#include "game/field/growth/CareerService.h"
#include "game/state/SaveSession.h"
#include "game/ui/quests/RowAction.h"

namespace game {
namespace {

using core::CareerDef, core::CareerRules, engine::Align, engine::Anchor, Skin::Finish;

constexpr std::string_view EarnedInk = "#8CFFA8", UnearnedInk = "#8890A8";
/// A caption of this many units or more takes the smaller size.
constexpr int LongCaption = 15;

// The bar's fill, from 0 to 1, and the text under it. The defaults, an empty bar without text,
// stand for a career not yet learned.
struct Standing {
    float share = 0.f;
    std::string text = {};
};

Standing StandingIn(const CareerDef& career) {
    const int level = CareerService::Level(career.id);
    if (level < 1) return {};
    // Checked before the cap, so a finished career reads as finished even when the tamer's level
    // would also cap it.
    if (level >= core::CareerCatalog::MaxLevel) return {1.f, Loc::T("เลเวลสูงสุด", "Max level")};
    const SaveSession* session = SaveSession::Instance();
    // Without a save session the cap is worked out as for a level 1 tamer.
    if (level >= CareerRules::LevelCap(session ? session->Data.tamer.level : 1)) {
        return {1.f, Loc::T("ติดเพดาน (เพิ่มเลเวล Tamer)", "Capped (raise Tamer level)")};
    }
    // Reads the entry without a null check, relying on the return above for levels below 1.
    const int exp = CareerService::Entry(career.id)->exp, needed = CareerRules::ExpToNext(level);
    // The cast keeps the fraction: 30 of 120 XP gives .25, where whole numbers would give 0. The
    // clamp holds the bar at full if the XP exceeds what the level needs.
    return {Clamp01(static_cast<float>(exp) / needed), fmt::format("{} / {} XP", exp, needed)};
}

std::string Perks(const CareerDef& career, int level) {
    std::string lines;
    for (const core::CareerPerk& perk : career.perks) {
        // A perk counts as earned from its own level on: at level 3, a level 3 perk is green and a
        // level 4 perk grey.
        lines += fmt::format("<color={}>{}{}: {}</color>\n", level < perk.level ? UnearnedInk : EarnedInk,
                             Loc::T("เลเวล ", "Level "), perk.level, perk.Text());
    }
    return fmt::format(
        "{}<color={}>{}</color>", lines, UnearnedInk,
        Loc::T("สกิลพิเศษ (เลเวล 4 และ 10): ยังไม่เปิดให้ใช้", "Special skills (levels 4 and 10): not available yet"));
}

// A career already learned says so whoever the player talks to. An empty `npcId` matches no named
// teacher, so the plain log points to the teacher instead of offering the lesson.
RowAction ActionOf(const CareerDef& career, std::string_view npcId) {
    if (CareerService::Level(career.id) > 0) return {Loc::T("กำลังฝึก", "Training"), Finish::Blue};
    if (career.teacher != npcId)
        return {Loc::T("เรียนกับ ", "Learn from ") + core::QuestCatalog::NpcName(career.teacher)};
    if (!ServerSync::Active) return {Loc::T("ต้องออนไลน์", "Must be online")};

    const std::string cost = std::to_string(CareerService::NextLearnCost());
    if (!CareerService::CanLearn(career.id))
        return {Loc::T(cost + " เหรียญไม่พอ", "Need " + cost + " coins"), Finish::Red};
    // The click handler keeps a reference to the career, so the definition must outlive the
    // button. It ignores the outcome and does not redraw the row itself.
    return {CareerService::NextLearnCost() < 1 ? Loc::T("เรียนฟรี", "Learn (free)")
                                               : Loc::T("เรียน " + cost + " เหรียญ", "Learn " + cost + " coins"),
            Finish::Gold, [&career] { CareerService::Learn(career.id, [](bool) {}); }};
}

}  // namespace

void AddCareerRow(const engine::Widget& list, const CareerDef& career, std::string_view npcId) {
    const int level = CareerService::Level(career.id);
    const auto row = Skin::AddRow(list, "Career_" + career.id, engine::Sized(0, 330));
    const std::string rank = level < 1 ? Loc::T("   (ยังไม่ได้เรียน)", "   (not learned)")
                                       : Loc::T("   เลเวล ", "   Level ") + std::to_string(level);
    row.AddLabel("Title", {Anchor::TopLeft, {24, -12}, {800, 52}}, career.Name() + rank,
                 {.size = 40, .color = level < 1 ? Color::White : Skin::Gold, .align = Align::Left});
    row.AddLabel("Desc", {Anchor::TopLeft, {24, -66}, {820, 70}},
                 career.Desc() + Loc::T(" · ได้ XP จาก: ", " · XP from: ") + career.XpFrom(),
                 {.size = 26, .color = Skin::Pale, .align = Align::TopLeft, .minSize = 20});
    row.AddLabel("Perks", {Anchor::TopLeft, {24, -140}, {860, 180}}, Perks(career, level),
                 {.size = 26, .align = Align::TopLeft, .minSize = 20});

    const Standing standing = StandingIn(career);
    Skin::AddBar(row, "Bar", {Anchor::TopRight, {-30, -24}, {300, 26}}, standing.share, "gold");
    row.AddLabel("Num", {Anchor::TopRight, {-30, -56}, {320, 36}}, standing.text,
                 {.size = 24, .align = Align::Right, .minSize = 18, .wrap = false});
    RowAction learn = ActionOf(career, npcId);
    // Replaces the default size of RowAction so that long captions fit: "Training" has 8 units and
    // gets 28, "Learn 500 coins" has 15 and gets 22.
    learn.fontSize = base::Utf16Length(learn.caption) < LongCaption ? 28 : 22;
    learn.AddTo(row, "Learn", 100);
}

}  // namespace game
