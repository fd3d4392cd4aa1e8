/*
 * Builds the quest log's window once, hidden, and refills it from the quest and career services.
 * Opening the log, choosing a tab and change events all lead to Rebuild, which rewrites the texts
 * and makes the rows anew. An event only sets `dirty`, so several in one frame cost one rebuild,
 * and a hidden window does no work. `giver` is the NPC who opened the log, or null; it affects the
 * title, the hint and what the rows offer.
 */
#include "game/ui/quests/QuestPanel.h"

#include "core/careers/CareerRules.h"
#include "engine/input/Input.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/kit/Tabs.h"
#include "game/field/growth/CareerService.h"
#include "game/field/quests/QuestGiver.h"
#include "game/field/quests/QuestService.h"
#include "game/skin/Skin.h"
#include "game/ui/quests/CareerRow.h"
#include "game/ui/quests/QuestRow.h"

namespace game {
namespace {

using core::QuestKind, engine::Align, engine::Anchor;

constexpr int SortingOrder = 400;
constexpr float RowsTop = 10.f, RowGap = 12.f, LeastContentHeight = 100.f;
// Room for five tabs and the four gaps between them: 5 * 235 + 4 * 10 = 1215. The 5 has to follow
// the number of entries in TabInfos.
constexpr float TabWidth = 235.f, TabGap = 10.f, TabsWidth = 5 * TabWidth + 4 * TabGap;

// In the order of QuestPanel::Tab, since the same number picks the tab, its entry here and its
// rows. Careers are not quests, so that entry has no kind.
constexpr struct TabInfo {
    std::string_view th, en;
    std::optional<QuestKind> kind;
} TabInfos[] = {{"เนื้อเรื่อง", "Story", QuestKind::Story},
                {"ประจำวัน", "Daily", QuestKind::Daily},
                {"NPC", "NPC", QuestKind::Npc},
                {"ความสำเร็จ", "Achievements", QuestKind::Achievement},
                {"อาชีพ", "Careers", {}}};

std::vector<std::string> TabCaptions() {
    std::vector<std::string> captions;
    for (const auto& [th, en, kind] : TabInfos) {
        // The careers tab has no kind and therefore shows no count.
        const int claimable = kind ? QuestService::ClaimableCount(kind) : 0;
        captions.push_back(Loc::T(th, en) + (claimable > 0 ? fmt::format("  ({})", claimable) : ""));
    }
    return captions;
}

// NPC quests are listed even before they are accepted: all of them in the plain log, only the
// giver's own when talking to one. Achievements are always listed, while story and daily quests
// need an entry in the quest service.
bool Listed(const core::QuestDef& quest, std::string_view npcId) {
    if (quest.kind == QuestKind::Npc) return npcId.empty() || quest.giver == npcId;
    return quest.kind == QuestKind::Achievement || QuestService::Entry(quest.id);
}

}  // namespace

void QuestPanel::Boot() {
    instance = CreatePersistent<QuestPanel>("~QuestPanel");
}

void QuestPanel::Toggle() {
    // Needs the instance that Boot creates. Opened this way the log has no giver and starts on the
    // story tab.
    instance->window.Shown() ? instance->Close() : instance->Open(nullptr, Story);
}

void QuestPanel::OnCreate() {
    window = engine::Widget(Owner()).AddCanvas(SortingOrder).AddDim("Window", .55f);
    const auto frame = Skin::AddWindow(window, "Frame", {1300, 900});
    frame.AddPicture("Icon", {Anchor::TopLeft, {48, -30}, {72, 72}}, Skin::Art("Hud/menu_quests"));
    titleText = frame.AddLabel("Title", {Anchor::TopLeft, {132, -26}, {900, 80}}, "",
                               {.size = 56, .color = Skin::Gold, .align = Align::Left});
    close = Skin::AddButton(frame, "Close", {Anchor::TopRight, {-44, -32}, {150, 70}}, "", [this] { Close(); },
                            {Skin::Finish::Red, 34});
    tabs = frame.AddTabs("Tabs", {Anchor::TopLeft, {40, -120}, {TabsWidth, 72}}, TabCaptions(),
                         [this](int i) { Show(i); }, {.size = 32, .spacing = TabGap});
    hintText = frame.AddLabel("Hint", {Anchor::TopLeft, {44, -200}, {1212, 50}}, "",
                              {.size = 28, .color = Skin::Pale, .align = Align::Left, .minSize = 20, .wrap = false});
    content = Skin::AddScroll(frame, "Scroll", engine::Inset({36, 36, 36, 255}));
    content.AsColumn({.padding = engine::Margins::All(RowsTop), .spacing = RowGap});
    emptyText =
        frame.AddLabel("Empty", {Anchor::Top, {0, -295}, {1200, 80}}, "", {.size = 34, .color = {.7f, .75f, .9f}});
    // Hidden only after everything is built. The texts left empty above are filled by the first
    // Rebuild.
    window.SetShown(false);
}

void QuestPanel::OnEnable() {
    listening += QuestGiver::OpenRequested.Subscribe([this](QuestGiver& asker) { Open(&asker, Npc); });
    // A language change counts too, because the captions are plain strings fixed when they are
    // set.
    for (Event<>* change : {&QuestService::Changed, &CareerService::Changed, &Loc::Changed}) {
        listening += change->Subscribe([this] { dirty = true; });
    }
}

void QuestPanel::OnFrame() {
    if (!window.Shown()) return;
    // Comes before the rebuild, so a log being closed is not refilled first. A `dirty` left set
    // does no harm, as opening always rebuilds.
    if (engine::Input::Pressed(engine::Key::Escape)) return Close();
    if (dirty) Rebuild();
}

void QuestPanel::OnDisable() {
    listening = {};
    // The flag is shared through QuestGiver and would otherwise stay set after the panel is gone
    // from use.
    QuestGiver::PanelOpen = false;
}

void QuestPanel::Open(QuestGiver* openedBy, int startTab) {
    // Must be set before Show, whose Rebuild reads it for the title, the hint and the rows.
    giver = openedBy;
    window.SetShown(true);
    QuestGiver::PanelOpen = true;
    Show(startTab);
}

void QuestPanel::Close() {
    window.SetShown(false);
    QuestGiver::PanelOpen = false;
    giver = nullptr;
}

void QuestPanel::Show(int newTab) {
    tab = newTab;
    // Only a newly shown tab starts at the top. A rebuild after a change event does not reset the
    // offset, so accepting a quest does not send the player back up.
    content->SetOffset(0.f);
    Rebuild();
}

void QuestPanel::Rebuild() {
    // Cleared first, so that a change raised during the rebuild is kept for the next frame.
    dirty = false;
    tabs->SetCaptions(TabCaptions());
    Skin::Choose(*tabs, tab);
    titleText->SetText(Loc::T("ภารกิจ", "Quests") + (giver ? " · " + giver->DisplayName() : ""));
    hintText->SetText(Hint());
    close.Caption().SetText(Loc::T("ปิด", "Close"));
    emptyText->SetText(Loc::T("ยังไม่มีภารกิจในหมวดนี้", "No quests in this category yet"));

    content.Clear();
    AddRows();
    // Looks at active children only, as FitContent does, so the notice and the height agree on
    // which rows count.
    emptyText.SetShown(std::ranges::none_of(content.Owner().Children(), &Entity::ActiveSelf));
    FitContent();
}

void QuestPanel::FitContent() const {
    // Each row takes its gap below it, the last one too.
    float bottom = RowsTop;
    // Two rows 170 high give 10 + 2 * (170 + 12) = 374, and the margin below makes it 384. Without
    // rows the sum is 20, which is raised to the least height of 100.
    for (Entity* row : content.Owner().Children()) {
        if (row->ActiveSelf()) bottom += engine::UiRect::Of(*row).Size().y + RowGap;
    }
    content.Area().SetHeight(std::max(LeastContentHeight, bottom + RowsTop));
}

void QuestPanel::AddRows() {
    const std::string npcId = giver ? giver->npcId : "";
    if (tab == Careers) {
        for (const core::CareerDef& career : core::CareerCatalog::All()) AddCareerRow(content, career, npcId);
        return;
    }
    for (const core::QuestDef& quest : core::QuestCatalog::All()) {
        // Compares with an optional, which is equal only when it holds that kind. The careers tab,
        // which holds none, has already returned.
        if (quest.kind == TabInfos[tab].kind && Listed(quest, npcId)) AddQuestRow(content, quest, npcId);
    }
}

std::string QuestPanel::Hint() const {
    const std::string name = giver ? giver->DisplayName() : "";
    constexpr int Cost = core::CareerCatalog::NextCareerCost;
    // The cap at tamer level 0 is the fixed part of the formula in the hint. Taking both numbers
    // from the rules keeps the text right when the rules change.
    constexpr int FirstCap = core::CareerRules::LevelCap(0), PerLevel = core::CareerRules::TamerLevelsPerLevel;
    switch (tab) {
        case Story:
            return Loc::T("ทำตามลำดับ จบแล้วเควสถัดไปจะเปิดเอง",
                          "Complete them in order; the next quest unlocks when one is done");
        case Daily:
            return Loc::T("สุ่มใหม่ทุกวัน เวลา 00:00 น. (เวลาไทย)", "New daily quests every day at 00:00 (Thailand time)");
        case Npc:
            if (giver) return Loc::T("รับเควสจาก " + name + " ได้เลย", "Take quests from " + name);
            return Loc::T("ไปคุยกับ NPC ที่มี ! เหนือหัวเพื่อรับเควส", "Talk to an NPC with a ! above their head to get quests");
        case Achievements:
            return Loc::T("นับจากการเล่นทั้งหมด กดรับรางวัลได้เมื่อครบ",
                          "Counted across all your play; claim the reward when complete");
        // The careers tab. Without a giver it tells where to learn and how the cap grows; with
        // one, what a lesson costs.
        default:
            if (!giver) {
                return Loc::T(
                    fmt::format("ไปคุยกับ NPC (เรน, เมย์) เพื่อเรียนอาชีพ · เลเวลอาชีพสูงสุด = {} + เลเวล Tamer÷{}", FirstCap,
                                PerLevel),
                    fmt::format(
                        "Talk to an NPC (Ren, May) to learn a career · Max career level = {} + Tamer level ÷ {}",
                        FirstCap, PerLevel));
            }
            return Loc::T(
                fmt::format("เรียนอาชีพกับ {} ได้ (อาชีพแรกฟรี อาชีพต่อไปอาชีพละ {} เหรียญ)", name, Cost),
                fmt::format("Learn a career from {} (first career free, each one after costs {} coins)", name, Cost));
    }
}

}  // namespace game
