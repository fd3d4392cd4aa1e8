/*
 * Places a pulsing button after the team's last partner, and a tap on it posts a hint on where to
 * find more. Its place and visibility follow the number of partners owned, read each frame. At the
 * team limit it turns clear and stops taking the pointer, so nothing unseen can be tapped.
 */
#include "game/ui/hud/status/PartyAddButton.h"

#include "game/field/party/PartyFieldController.h"
#include "game/state/GameMessages.h"
#include "game/ui/hud/HudMotion.h"
#include "game/ui/hud/status/PartyRow.h"

namespace game {
namespace {

void PostHint() {
    GameMessages::Post("หาคู่หูเพิ่ม: ใช้สกิล \"จับ\" กับมอนสเตอร์ในป่าแห่งความลับ (ผ่านประตูวาปตะวันออก) หรือซื้อที่ร้านคู่หูในตลาด",
                       "Get more partners: use the \"Capture\" skill on monsters in the Forest of Secrets (through the "
                       "east warp gate), or buy one at the partner shop in the market.");
}

}  // namespace

TIRVAST_COMPONENT(PartyAddButton);

void PartyAddButton::Describe(Fields& fields) {
    fields.Required("party", party);
    fields.Required("button", button);
    fields.Required("group", group);
}

void PartyAddButton::OnCreate() {
    clicked = button->Clicked.Subscribe(PostHint);
}

void PartyAddButton::OnFrame() {
    const int owned = party->OwnedCount();
    const bool room = owned < PartyFieldController::TeamLimit;
    // The count serves as the index of the next free place: with 3 owned, places 0 to 2 are taken
    // and the button goes to x = 84 + 3 * 94 = 366.
    PartyRow::Slide(button->Area(), owned);
    group->alpha = room ? RealSwing(2.2f) * .2f + .55f : 0.f;
    group->takesPointer = room;
}

}  // namespace game
