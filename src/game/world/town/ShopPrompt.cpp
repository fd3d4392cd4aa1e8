/*
 * Shows a prompt with the name of the nearest keeper's shop and opens that shop when the prompt is
 * taken. The caption is empty while no keeper is found.
 */
#include "game/world/town/ShopPrompt.h"

#include "game/world/town/ShopKeeper.h"

namespace game {

TIRVAST_COMPONENT(ShopPrompt);

ShopPrompt::ShopPrompt()
    : PromptBar({.key = engine::Key::R,
                 .sortingOrder = 300,
                 .bottom = 250.f,
                 .width = 860.f,
                 .fontSize = 42.f,
                 .trim = {1.f, .85f, .25f, .9f},
                 .ink = {1.f, .92f, .55f}}) {}

std::string ShopPrompt::Caption() const {
    const ShopKeeper* keeper = Nearest<ShopKeeper>();
    if (!keeper) return "";
    return ByDevice(Loc::T("แตะเพื่อเข้าร้านค้า  ·  ", "Tap to enter the shop  ·  "),
                    Loc::T("กด R หรือคลิกเพื่อเข้าร้านค้า  ·  ", "Press R or click to enter the shop  ·  ")) +
           keeper->ShopName();
}

void ShopPrompt::Take() {
    // Needs a nearest keeper at this moment, as the result is used directly. The shop opens at
    // once, without the distance check of RequestOpen.
    Nearest<ShopKeeper>()->OpenNow();
}

}  // namespace game
