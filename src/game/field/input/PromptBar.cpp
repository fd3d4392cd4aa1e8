/*
 * Runs a bar whose words and action come from the derived class. The caption is asked for anew in
 * each frame at leisure, and an empty one hides the bar and leaves the key dead. A click and the
 * key both end in Take.
 */
#include "game/field/input/PromptBar.h"

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "game/state/SaveSession.h"
#include "game/world/town/ShopKeeper.h"
#include "game/world/travel/SceneTravel.h"

namespace game {
namespace {

constexpr Color Glass{.07f, .1f, .2f, .94f};
constexpr float Height = 104.f, TrimWidth = 3.f;

}  // namespace

std::vector<engine::Rect> PromptBar::OnScreen() {
    std::vector<engine::Rect> places;
    for (const PromptBar* prompt : World::Current().FindAll<PromptBar>()) {
        if (prompt->bar.Shown()) places.push_back(prompt->bar.Area().OnScreen());
    }
    std::ranges::sort(places, {}, [](const engine::Rect& place) { return place.min.y; });
    return places;
}

void PromptBar::OnCreate() {
    canvas = engine::Widget(Owner()).AddCanvas(style.sortingOrder);
    // The offer is tested again at the click, because what the last frame showed may have gone
    // since.
    bar = canvas.AddButton("Prompt", {engine::Anchor::Bottom, {0.f, style.bottom}, {style.width, Height}}, "",
                           [this] { Offering() ? Take() : void(); },
                           {.color = Glass, .size = style.fontSize, .textColor = style.ink});
    bar.Face().outline = {style.trim, TrimWidth};
    bar.Face().cornerRadius = Height / 2.f;
    bar.SetShown(false);
}

void PromptBar::OnFrame() {
    // Away from leisure the derived class is not asked at all, so its Caption may count on a save
    // being there.
    const std::string caption = AtLeisure() ? Caption() : "";
    bar.SetShown(!caption.empty());
    if (caption.empty()) return;
    bar.Caption().SetText(caption);
    if (engine::Input::Pressed(style.key)) Take();
}

// Without a save this is false, so no bar shows.
bool PromptBar::AtLeisure() {
    const SaveSession* session = SaveSession::Instance();
    return session && session->Data.prologueDone && !ShopKeeper::PanelOpen && !SceneTravel::Busy();
}

const std::string& PromptBar::ByDevice(const std::string& touch, const std::string& keyboard) {
    return engine::Platform::IsTouchDevice() ? touch : keyboard;
}

}  // namespace game
