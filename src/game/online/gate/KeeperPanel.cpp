/*
 * Prompts the player near the Rift Keeper and, once they respond, opens a panel about the dungeon.
 * Take opens it and fills it at once, and OnFrame refills it every second and closes it when the
 * player walks off or presses Escape. Who would come along is asked of the gate each time, and the
 * Enter button hands over to the gate's own Enter.
 */
#include "game/online/gate/KeeperPanel.h"

#include "base/Lists.h"
#include "base/Text.h"
#include "engine/input/Input.h"
#include "game/online/player/NetTamer.h"
#include "game/online/social/SocialParty.h"
#include "game/skin/Skin.h"

namespace game {
namespace {

using engine::Align, engine::Anchor, Skin::Finish;

constexpr int SortingOrder = 305;
// Party members walk in and out of range while the panel is open, so its list has to be renewed.
constexpr double RefreshSeconds = 1;
constexpr Color Gold{1.f, .85f, .45f}, BossInk{1.f, .6f, .55f}, BodyInk{.88f, .9f, .96f}, PeopleInk{.75f, 1.f, .75f};

std::string Rules(const BossDungeon::Def& dungeon) {
    const std::string rules = Loc::T(
        "• แนะนำคู่หูเลเวล {0} ขึ้นไป\n"
        "• เข้าเป็นปาร์ตี้ได้สูงสุด {1} คน ทุกคนสู้บอสตัวเดียวกัน\n"
        "• คู่หูล้มแล้วฟื้นใน 10 วินาที ถ้าล้มหมดทั้งทีม บอสจะเริ่มใหม่\n"
        "• ชนะแล้วทุกคนได้รางวัลตามกติการายวัน",
        "• Partners Lv {0}+ recommended\n"
        "• Up to {1} players in a party, all fighting the same boss\n"
        "• A fallen partner is back after 10 s; if the whole party falls, the boss starts over\n"
        "• Everyone gets the reward (daily rules)");
    // The language picks the pattern at run time, hence fmt::runtime. Both versions must keep {0}
    // for the recommended level and {1} for the party limit.
    return fmt::format(fmt::runtime(rules), dungeon.recommend, BossDungeon::MaxPlayers);
}

// Names who would come and who would be left behind. With A nearby and the party listing A and B,
// the first line reads "Coming along: you, A" and the second names B as too far or in another map.
std::string People(const std::vector<NetTamer*>& coming) {
    if (!SocialParty::InParty()) {
        return Loc::T("ไปคนเดียว (ชวนเพื่อนเข้าปาร์ตี้ก่อน แล้วยืนใกล้ผู้เฝ้าประตูด้วยกัน เพื่อไปพร้อมกัน)",
                      "Going alone (invite friends to a party and stand near the Keeper together to go as a team)");
    }
    std::string text = Loc::T("จะไปด้วยกัน: คุณ", "Coming along: you");
    for (const NetTamer* mate : coming) text += ", " + mate->PlayerName();
    std::vector<std::string> absent;
    for (const auto& [id, name] : SocialParty::Members()) {
        // Compared by player id, as two members may bear the same name.
        if (!base::Contains(coming, id, &NetTamer::PlayerId)) absent.push_back(name);
    }
    if (absent.empty()) return text;
    return text + "\n" + Loc::T("อยู่ไกลหรืออยู่แมพอื่น (จะไม่ได้ไป): ", "Too far or in another map (won't come): ") +
           base::Join(absent, ", ");
}

}  // namespace

// The colour is read from the parameter because the base is built before the gate member is set.
KeeperPanel::KeeperPanel(BossDungeonGate& keeper)
    : PromptBar({.key = engine::Key::R,
                 .sortingOrder = SortingOrder,
                 .bottom = 250.f,
                 .width = 880.f,
                 .fontSize = 40.f,
                 .trim = keeper.def.glow.WithAlpha(.95f),
                 .ink = Gold}),
      gate(keeper) {}

void KeeperPanel::OnCreate() {
    // Has to run first, as the window below is put on the canvas.
    PromptBar::OnCreate();
    panel = Skin::AddWindow(canvas, "KeeperPanel", {1000, 760});
    const auto aura = panel.AddPicture("Aura", {Anchor::Top, {0, -14}, {900, 150}}, Skin::Art("Skin/glow"));
    aura->color = gate->def.glow.WithAlpha(.45f);
    // Lets the glow stretch to the wide, flat strip behind the title.
    aura->keepAspect = false;
    title = panel.AddLabel("Title", {Anchor::Top, {0, -32}, {920, 60}}, "", {.size = 44, .color = Gold});
    boss = panel.AddLabel("Boss", {Anchor::Top, {0, -92}, {920, 44}}, "", {.size = 32, .color = BossInk});
    panel.AddPicture("Divider", {Anchor::Top, {0, -142}, {620, 20}}, Skin::Art("Skin/divider"));
    body = panel.AddLabel("Body", {Anchor::Top, {0, -176}, {900, 310}}, "",
                          {.size = 26, .color = BodyInk, .align = Align::TopLeft, .minSize = 22});
    people = Skin::AddRow(panel, "People", {Anchor::Top, {0, -492}, {912, 120}})
                 .AddLabel("Text", engine::Inset(engine::Margins::Sides(22, 6)), "",
                           {.size = 26, .color = PeopleInk, .align = Align::Left, .minSize = 20});
    // The panel is hidden first, so it is gone even when the gate turns the request down because a
    // journey is already under way.
    const auto go = [this] {
        panel.SetShown(false);
        gate->Enter();
    };
    enter = Skin::AddButton(panel, "Enter", {Anchor::Bottom, {-150, 38}, {400, 92}}, "", go, {Finish::Green, 36});
    close = Skin::AddButton(panel, "Close", {Anchor::Bottom, {220, 38}, {260, 92}}, "",
                            [this] { panel.SetShown(false); }, {Finish::Glass, 34});
    // The labels and buttons are still without text at this point; Take fills them before the
    // panel is first seen.
    panel.SetShown(false);
}

void KeeperPanel::OnFrame() {
    PromptBar::OnFrame();
    // Closing comes before the refresh, so a panel that has just been closed is not filled again.
    if (!gate->TamerNear() || engine::Input::Pressed(engine::Key::Escape)) panel.SetShown(false);
    if (panel.Shown() && Time::Real() >= nextRefresh) Refresh();
}

std::string KeeperPanel::Caption() const {
    // No caption while the player is too far away, or while the panel is open and the prompt would
    // be pointless.
    if (!gate->TamerNear() || panel.Shown()) return "";
    return ByDevice(Loc::T("แตะเพื่อคุยกับผู้เฝ้าประตูมิติ", "Tap to talk to the Rift Keeper"),
                    Loc::T("กด R หรือคลิกเพื่อคุยกับผู้เฝ้าประตูมิติ", "Press R or click to talk to the Rift Keeper"));
}

void KeeperPanel::Take() {
    panel.SetShown(true);
    // Called directly, since the timer may not be due yet and the panel would open with old or
    // empty text.
    Refresh();
}

void KeeperPanel::Refresh() {
    // Counts from the latest refresh, so opening the panel at 5.0 s makes the next one due at 6.0
    // s.
    nextRefresh = Time::Real() + RefreshSeconds;
    const BossDungeon::Def& dungeon = gate->def;
    // All the texts are set anew, fixed ones too, so an open panel follows a change of language
    // within a second.
    title.Caption().SetText(Loc::T(dungeon.place, dungeon.placeEn));
    boss.Caption().SetText(fmt::format("{}{}  Lv {}", Loc::T("บอส: ", "Boss: "), dungeon.bossName, dungeon.level));
    body.Caption().SetText(Loc::T(dungeon.blurb, dungeon.blurbEn) + "\n\n" + Rules(dungeon));
    // The same list that Enter will use, so the panel names those who would be asked if the player
    // entered now.
    people.Caption().SetText(People(gate->ComingAlong()));
    enter.Caption().SetText(Loc::T("เข้าดันเจี้ยน", "Enter the dungeon"));
    close.Caption().SetText(Loc::T("ปิด", "Close"));
}

}  // namespace game
