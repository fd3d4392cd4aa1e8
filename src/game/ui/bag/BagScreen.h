#pragma once

#include "game/ui/bag/BagTheme.h"

namespace game {

/// What the bag, the character screen and the gacha share: a frame over a dark backdrop, which is built when it is
/// first opened and refreshed when the language, the inventory or the worn gear has changed.
class BagScreen : public Component {
public:
    /// Each scene gets its own, on first use.
    template <std::derived_from<BagScreen> Screen>
    static void Toggle() {
        Screen* screen = World::Current().Find<Screen>();
        if (!screen) screen = &Entity::Create(fmt::format("~{}", base::TypeName<Screen>())).template Add<Screen>();
        screen->SetOpen(!screen->root.Shown());
    }

    void OnCreate() final;
    void OnFrame() final;

protected:
    explicit BagScreen(Vec2 frameSize = {1720, 980}) : frameSize(frameSize) {}

    virtual void Build() = 0;
    virtual void Refresh() = 0;
    virtual void OnOpen() {}
    /// Each frame while it is open.
    virtual void Watch() {}
    virtual void OnEscape() { SetOpen(false); }

    void SetOpen(bool open);
    /// An action that also has the screen refreshed.
    engine::Widget::Action Changing(std::function<void()> change);
    /// `top` is how far below the frame's top edge it sits.
    void AddCloseButton(const engine::Widget& parent, float top = 16.f);
    /// `inset` keeps the title off the plate's ends.
    static void AddTitle(const engine::Widget& parent, Vec2 size, std::string_view title, float fontSize,
                         float inset = 100.f);

    engine::Widget root, frame;
    bool outOfDate = false;
    Subscriptions listening;

private:
    Vec2 frameSize;
};

}  // namespace game
