/*
 * Builds a two-tab language bar each time the boot scene loads. The bar stores no choice of its
 * own: a tap sets the language in Loc, and every late frame the painter reads it back, so a change
 * made elsewhere shows too. The same frame step moves the bar beside the account button while that
 * is active, and back to the corner otherwise.
 */
#include "game/world/boot/LanguageCornerButton.h"

#include "core/TirvastInfo.h"
#include "engine/assets/Scenes.h"
#include "engine/ui/kit/Tabs.h"
#include "engine/ui/kit/Widget.h"
#include "game/Prelude.h"

namespace game {
namespace {

using engine::Anchor, engine::UiRect;

constexpr int SortingOrder = 900;
constexpr Vec2 Corner{-28.f, -24.f}, BarSize{220.f, 64.f};
constexpr float Gap = 16.f, Padding = 6.f;
constexpr Color Ink{.04f, .12f, .14f};
constexpr engine::TabsLook Look{.size = 30.f,
                                .spacing = 6.f,
                                .color = {1.f, 1.f, 1.f, .08f},
                                .textColor = {.95f, .9f, .78f},
                                .chosenColor = {.95f, .65f, .35f},
                                .chosenTextColor = Ink};

/// Shows which language is on, and keeps the bar clear of the button that switches accounts.
class LanguageCornerPainter final : public Component {
public:
    void OnCreate() override {
        const auto canvas = engine::Widget(Owner()).AddCanvas(SortingOrder);
        bar = canvas.AddBox("Bar", {Anchor::TopRight, Corner, BarSize}, Ink.WithAlpha(.75f));
        const auto choose = [](int index) { Loc::Set(static_cast<core::Language>(index)); };
        // The tabs must stand in the order of core::Language, because a tab's index is cast to
        // that enum and back.
        languages = bar.AddTabs("Languages", engine::Inset(engine::Margins::All(Padding)), {"ไทย", "EN"}, choose, Look);
        // Looked up just this once, so the button must exist by now. Whether it is active is
        // tested each frame.
        other = World::Current().Find("SwitchAccount", Search::All);
    }

    void OnLateFrame() override {
        languages->Choose(std::to_underlying(Loc::Current));
        bar.Area().SetPosition(other && other->ActiveInHierarchy() ? Beside(UiRect::Of(*other)) : Corner);
    }

private:
    Vec2 Beside(const UiRect& button) const {
        const UiRect& screen = *bar.Area().Parent();
        const Rect box = button.OnScreen();
        // Takes the button's top left corner into the parent's space, then measures it from the
        // parent's top right, where the bar is anchored. With that corner at (960, 540) and the
        // button's at (700, 500), the result is (-276, -40), Gap included.
        return screen.FromScreen({box.min.x, box.max.y}) - screen.Local().max - Vec2(Gap, 0.f);
    }

    engine::Widget bar;
    Ref<engine::Tabs> languages;
    Ref<Entity> other;
};

void OnLoaded(const std::string& scene) {
    if (scene == core::TirvastInfo::BootScene) Entity::Create("~LanguageCorner").Add<LanguageCornerPainter>();
}

}  // namespace

void LanguageCornerButton::Hook() {
    auto& scenes = Service<engine::Scenes>();
    scenes.Loaded.Listen(OnLoaded);
    // The present scene loaded before the listener was added, so it is handled by hand.
    OnLoaded(scenes.ActiveName());
}

}  // namespace game
