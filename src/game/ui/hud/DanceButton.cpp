/*
 * Passes a click on to the tamer as a dance, and each frame sets how visible the button is and how
 * high it stands.
 */
#include "game/ui/hud/DanceButton.h"

#include "engine/ui/controls/Button.h"
#include "game/boss/arena/BossArena.h"
#include "game/boss/fight/BossCutscene.h"
#include "game/presentation/characters/TamerAnimator.h"

namespace game {
namespace {

constexpr float MovingAlpha = .55f;
/// Heights above the screen's bottom edge, and what the cards and the team take at the top.
constexpr float UsualHeight = 470.f, LowestHeight = 370.f, TeamDepth = 670.f;

}  // namespace

TIRVAST_COMPONENT(DanceButton);

void DanceButton::Describe(Fields& fields) {
    fields.Required("tamer", tamer);
    fields.Required("group", group);
    fields.Needs<engine::Button>(Owner());
}

void DanceButton::OnCreate() {
    clicked = Owner().Get<engine::Button>()->Clicked.Subscribe([this] { tamer->Dance(); });
}

void DanceButton::OnFrame() {
    const bool visible = !BossArena::Fighting() && !BossCutscene::Playing();
    // Alpha alone would leave an invisible button that still takes presses. While the tamer moves,
    // the button is dim but can be pressed.
    group->interactable = group->takesPointer = visible;
    group->alpha = !visible ? 0.f : tamer->StandsStill() ? 1.f : MovingAlpha;
    KeepBelowTeam();
}

void DanceButton::KeepBelowTeam() const {
    auto& area = engine::UiRect::Of(Owner());
    // A parent 1080 high gives 410. One of 1200 would give 530 and is held at 470, and one of 1000
    // would give 330 and is raised to 370.
    area.SetPosition({area.Position().x, std::clamp(area.Parent()->Size().y - TeamDepth, LowestHeight, UsualHeight)});
}

}  // namespace game
