/*
 * Runs the common life of a bag-style screen: build it once, hide it, and refresh it when
 * something it shows has changed. Change events and button actions merely set outOfDate, and
 * OnFrame turns that into one Refresh while the screen is open. SetOpen refreshes at once, so
 * changes made while it was closed are picked up then.
 */
#include "game/ui/bag/BagScreen.h"

#include "engine/input/Input.h"
#include "game/skin/ShrinkToFit.h"
#include "game/skin/TitleBar.h"
#include "game/state/SaveSession.h"

namespace game {
namespace {

using engine::Anchor;

constexpr int SortingOrder = 320;

}  // namespace

void BagScreen::OnCreate() {
    root = engine::Widget(Owner()).AddCanvas(SortingOrder).AddDim("Root");
    root.Face().color = BagTheme::Scrim;
    root.SetShown(false);
    frame = root.AddArea("Frame", {Anchor::Center, {}, frameSize});
    frame.Owner().Add<ShrinkToFit>();
    frame.Owner().Add<TitleBar>();
    Build();

    const auto changed = [this](const auto&...) { outOfDate = true; };
    listening += Loc::Changed.Subscribe(changed);
    // Without a session at this moment, the screen follows just the language.
    if (SaveSession* session = SaveSession::Instance()) {
        listening += session->Inventory.Changed.Subscribe(changed);
        listening += session->Bag.Changed.Subscribe(changed);
    }
}

void BagScreen::OnFrame() {
    if (!root.Shown()) return;
    if (engine::Input::Pressed(engine::Key::Escape)) return OnEscape();
    Watch();
    // The flag is cleared before Refresh, so a change raised during it leads to another refresh on
    // the next frame.
    if (std::exchange(outOfDate, false)) Refresh();
}

void BagScreen::SetOpen(bool open) {
    root.SetShown(open);
    if (!open) return;
    // OnOpen comes first, so that Refresh already sees what it chose.
    OnOpen();
    outOfDate = false;
    Refresh();
}

engine::Widget::Action BagScreen::Changing(std::function<void()> change) {
    return [this, change = std::move(change)] {
        change();
        // The refresh is left to OnFrame, so a button is not cleared away while its own handler is
        // still running.
        outOfDate = true;
    };
}

void BagScreen::AddCloseButton(const engine::Widget& parent, float top) {
    BagTheme::AddWoodButton(
        parent, "Close", {Anchor::TopRight, {-20, -top}, {76, 70}}, "bag_btn_small", "X", 38,
        [this] { SetOpen(false); }, .8f);
}

void BagScreen::AddTitle(const engine::Widget& parent, Vec2 size, std::string_view title, float fontSize, float inset) {
    BagTheme::AddArt(parent, "TitlePlate", {Anchor::Top, {}, size}, "bag_btn_brown")
        .AddLabel("Title", engine::Inset({inset, 6, inset, 6}), title, BagTheme::OnWood(fontSize));
}

}  // namespace game
