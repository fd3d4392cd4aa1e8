/*
 * Asks the player for 20 seconds whether to follow a party member into a dungeon. Show stores who
 * asks, the dungeon and the run, then opens the box; accepting enters that very run, while
 * declining or running out of time just hides the box.
 */
#include "game/online/gate/DungeonInvite.h"

#include "game/presentation/effects/boss/BossFx.h"
#include "game/skin/Skin.h"

namespace game {
namespace {

using engine::Anchor, Skin::Finish;

constexpr double InviteSeconds = 20;
/// Over the social window, which a player who has just joined the party may well have open.
constexpr int SortingOrder = 330;
constexpr Vec2 Size{920.f, 250.f};
constexpr Color Gold{1.f, .85f, .45f};

}  // namespace

void DungeonInvite::Show(std::string inviter, const BossDungeon::Def& opened, std::string runId) {
    from = std::move(inviter);
    // Only the address is kept, so the definition must outlive the question.
    dungeon = &opened;
    instance = std::move(runId);
    until = Time::Real() + InviteSeconds;
    go.Caption().SetText(Loc::T("ไปด้วย", "Come along"));
    stay.Caption().SetText(Loc::T("ไม่ไป", "Stay here"));
    box.SetShown(true);
    BossFx::Play(BossSound::Windup, .4f, 1.4f);
}

void DungeonInvite::OnCreate() {
    box = Skin::AddWindow(engine::Widget(Owner()).AddCanvas(SortingOrder, "InviteCanvas"), "DungeonInvite", Size);
    box.Area().Place({Anchor::Top, {0, -170}, Size});
    text = box.AddLabel("Text", {Anchor::Top, {0, -28}, {840, 100}}, "", {.size = 30, .color = Gold});
    const auto accept = [this] {
        box.SetShown(false);
        BossDungeon::Enter(*dungeon, instance);
    };
    // The captions stay empty here, since Show writes them in the language of the moment.
    go = Skin::AddButton(box, "Go", {Anchor::Bottom, {-150, 34}, {260, 80}}, "", accept, {Finish::Green, 32});
    stay = Skin::AddButton(box, "Stay", {Anchor::Bottom, {150, 34}, {260, 80}}, "", [this] { box.SetShown(false); });
    box.SetShown(false);
}

void DungeonInvite::OnFrame() {
    if (Time::Real() >= until) box.SetShown(false);
    if (!box.Shown()) return;
    // Built every frame, for the countdown and for a change of language.
    const std::string line =
        Loc::T("{0} เปิด {1} · ไปสู้บอสด้วยกันไหม? ({2})", "{0} opened {1} · Fight the boss together? ({2})");
    // Rounded up: with 19.2 s left it reads 20, and an open box never reads 0.
    text.Caption().SetText(fmt::format(fmt::runtime(line), from, Loc::T(dungeon->place, dungeon->placeEn),
                                       base::CeilToInt(until - Time::Real())));
}

}  // namespace game
