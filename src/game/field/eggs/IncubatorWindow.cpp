/*
 * Builds the window's fixed parts once, then rewrites its texts and rows from the save and the
 * hatchery on opening and again each frame, so countdowns, coins and new eggs need no events.
 * Refresh walks the eggs and has Show fill a row for each captured one. A row's button hands its
 * egg's member id to the hatchery, and awaitingServer holds the hatch buttons back until the
 * answer comes.
 */
#include "game/field/eggs/IncubatorWindow.h"

#include "base/NumberFormat.h"
#include "core/eggs/HatchRules.h"
#include "game/field/party/PartyFieldController.h"
#include "game/skin/Skin.h"
#include "game/state/SaveSession.h"

namespace game {
namespace {

using engine::Align, engine::Anchor, engine::Inset;

constexpr Color Gold{1.f, .88f, .4f}, Pale{.8f, .85f, .95f, .9f};
constexpr Color ReadyInk{.6f, 1.f, .7f}, WaitingInk{1.f, .85f, .5f};

// Gives only the words before the fee, which Show appends. With a fee of 120 the button reads "Fee
// 120" while the egg ripens, then "Hatch  -120", or "Need 120" when the purse is short.
std::string ButtonCaption(bool hatchable, bool affordable) {
    if (!hatchable) return Loc::T("ค่าฟัก ", "Fee ");
    return affordable ? Loc::T("ฟัก  -", "Hatch  -") : Loc::T("ต้องใช้ ", "Need ");
}

}  // namespace

void IncubatorWindow::OnCreate() {
    const auto box = Skin::AddWindow(engine::Widget(Owner()), "Box", {1200, 800});
    const engine::Placement heading{Anchor::StretchTop, {0, -28}, {0, 90}, {56, 0, 56, 0}};
    title = box.AddLabel("Title", heading, "", {.size = 56, .color = Mint, .align = Align::Left});
    coins = box.AddLabel("Coins", heading, "", {.size = 40, .color = Gold, .align = Align::Right});
    list = Skin::AddScroll(box, "List", Inset({40, 210, 40, 130}));
    list.AsColumn({.padding = engine::Margins::All(10), .spacing = 14}).FitHeight();
    empty = box.AddLabel("Empty", Inset({80, 210, 80, 130}), "", {.size = 38, .color = Pale});
    info = box.AddLabel("Info", {Anchor::StretchBottom, {0, 104}, {0, 100}, {50, 0, 50, 0}}, "",
                        {.size = 30, .color = {.75f, .82f, .95f, .95f}, .minSize = 24});
    close = Skin::AddButton(box, "Close", {Anchor::Bottom, {0, 28}, {360, 76}}, "", [this] { Close(); }, {.size = 38});
}

void IncubatorWindow::Open() {
    Owner().SetActive(true);
    // Fills the window at once, so that it does not show what it held when last closed.
    Refresh();
}

void IncubatorWindow::Refresh() {
    title->SetText(Loc::T("เครื่องฟักไข่", "Incubator"));
    const SaveSession* session = SaveSession::Instance();
    coins->SetText(Loc::T("เหรียญ  ", "Coins  ") + base::Grouped(session ? session->Data.purse.gold : 0));
    empty->SetText(Loc::T("ยังไม่มีไข่ที่จับมา\nจับมอนสเตอร์ด้วยปุ่ม \"จับ\" แล้วนำไข่มาฟักที่นี่",
                          "No captured eggs yet.\n"
                          "Capture a monster with the \"Capture\" button, then bring its egg here to hatch"));
    using core::HatchRules;
    info->SetText(
        Loc::T(fmt::format("ไข่ที่จับมาฟักได้ที่เครื่องนี้เมื่อครบ {} นาทีเท่านั้น (ค่าฟัก {} + {} × เลเวลมอนสเตอร์) "
                           "หรือใช้ Hatch Catalyst ฟักทันทีได้ทุกที่ (ยังเสียค่าฟัก)",
                           HatchRules::CaptureHatchMinutes, HatchRules::HatchFeeBase, HatchRules::HatchFeePerLevel),
               fmt::format("Captured eggs hatch here only after {} minutes (fee: {} + {} × monster level), "
                           "or use a Hatch Catalyst to hatch instantly anywhere (fee still applies)",
                           HatchRules::CaptureHatchMinutes, HatchRules::HatchFeeBase, HatchRules::HatchFeePerLevel)));
    close.Caption().SetText(Loc::T("ปิด", "Close"));

    // Counts the captured eggs and is also the index of the next row to fill. With one row and two
    // captured eggs, the first egg reuses row 0, and the second finds count equal to the size, 1,
    // so row 1 is added.
    std::size_t count = 0;
    for (const Egg& egg : HatcheryController::Instance()->Eggs()) {
        if (!egg->captured) continue;
        if (count == rows.size()) AddRow();
        // The reference is taken only after AddRow, which may move the rows in memory as the
        // vector grows.
        Show(rows[count++], egg);
    }
    // Spare rows are hidden and not erased, which also keeps the index held by each button valid.
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].box.SetShown(i < count);
    empty.SetShown(count == 0);
}

void IncubatorWindow::AddRow() {
    const auto box = Skin::AddRow(list, "Row", engine::Sized(0, 120));
    box.AddPicture("Egg", {Anchor::Left, {16, 0}, {92, 92}}, Skin::Art("Bag/egg"));
    // The button keeps the row's index, since a reference would dangle once the vector grows. The
    // size is read before the new row is in, so it is that row's own index. The member id is
    // looked up at the click, so the button acts on the egg the row shows then.
    rows.push_back({
        .box = box,
        .name = box.AddLabel("Name", Inset({120, 0, 570, 0}), "",
                             {.size = 40, .align = Align::Left, .minSize = 26, .wrap = false}),
        .status = box.AddLabel("Status", Inset({0, 0, 330, 0}), "", {.size = 34, .align = Align::Right}),
        .hatch = Skin::AddButton(box, "Hatch", {Anchor::Right, {-20, 0}, {290, 86}}, "",
                                 [this, index = rows.size()] { Hatch(rows[index].memberId); }, {.size = 34}),
    });
}

void IncubatorWindow::Show(Row& row, const Egg& egg) const {
    const HatcheryController& hatchery = *HatcheryController::Instance();
    const bool hatchable = hatchery.IsHatchable(egg), affordable = hatchery.CanAffordFee(egg);
    const std::string name = PartyFieldController::SpeciesName(egg->memberId);

    row.memberId = egg->memberId;
    row.name->SetText(fmt::format("{}   Lv {}", Loc::T("ไข่ของ " + name, name + "'s egg"), egg->level));
    row.status->SetText(hatchable ? Loc::T("พร้อมฟัก", "Ready to hatch")
                                  : Loc::T("เหลือ ", "Left: ") + hatchery.TimeLeft(egg));
    row.status->color = hatchable ? ReadyInk : WaitingInk;
    // Affordability does not count here, only in the looks below: a ripe egg that costs too much
    // keeps a button that can be pressed, though it is dimmed and says how much is needed.
    row.hatch->interactable = hatchable && !awaitingServer;
    Skin::Dress(row.hatch, hatchable && affordable ? Skin::Finish::Green : Skin::Finish::Glass);
    row.hatch.Caption().color.a = hatchable && affordable ? 1.f : .6f;
    row.hatch.Caption().SetText(ButtonCaption(hatchable, affordable) + std::to_string(hatchery.FeeOf(egg)));
}

void IncubatorWindow::Hatch(const std::string& memberId) {
    // Set before the request, because an answer given within the call would otherwise be
    // overwritten and the buttons would stay off. One flag serves the whole window, so a single
    // request holds back the buttons of all rows.
    awaitingServer = true;
    HatcheryController::Instance()->HatchAtIncubator(memberId, [window = Ref<IncubatorWindow>(this)](bool) {
        // The answer may come after the window is gone, hence the Ref and its check.
        if (window) window->awaitingServer = false;
    });
}

}  // namespace game
