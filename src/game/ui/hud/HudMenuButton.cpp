/*
 * Opens the screen whose word occurs in the name of the button's entity. A click walks a table of
 * words and toggle functions, and a name that matches none of them posts a notice instead.
 */
#include "game/ui/hud/HudMenuButton.h"

#include "engine/ui/controls/Button.h"
#include "game/state/GameMessages.h"
#include "game/state/SceneTextLocalizer.h"
#include "game/ui/bag/character/CharacterPanel.h"
#include "game/ui/bag/gacha/GachaPanel.h"
#include "game/ui/bag/inventory/InventoryPanel.h"
#include "game/ui/menu/GameMenuPanel.h"
#include "game/ui/quests/QuestPanel.h"

namespace game {
namespace {

// The words are matched against entity names, not shown to the player, so renaming an entity can
// cut it off from its screen. The first match wins: a word that contains another must stand before
// it.
constexpr struct {
    std::string_view word;
    void (*toggle)();
} Screens[] = {{"ตัวละคร", BagScreen::Toggle<CharacterPanel>},
               {"เมนู", GameMenuPanel::Toggle},
               {"ภารกิจ", QuestPanel::Toggle},
               {"กาชา", BagScreen::Toggle<GachaPanel>},
               {"กระเป๋า", BagScreen::Toggle<InventoryPanel>}};

}  // namespace

TIRVAST_COMPONENT(HudMenuButton);

void HudMenuButton::Describe(Fields& fields) {
    fields.Optional("screenName", screenName);
    fields.Needs<engine::Button>(Owner());
}

void HudMenuButton::OnCreate() {
    clicked = Owner().Get<engine::Button>()->Clicked.Subscribe([this] { Open(); });
}

void HudMenuButton::Open() const {
    for (const auto& [word, toggle] : Screens) {
        // The word may stand anywhere in the name, so text before or after it does no harm.
        if (Owner().name.contains(word)) return toggle();
    }
    GameMessages::Post(SceneTextLocalizer::Translate(screenName) + Loc::T(" — เร็วๆ นี้", " — coming soon"));
}

}  // namespace game
