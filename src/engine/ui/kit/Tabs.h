#pragma once

#include "engine/ui/kit/Widget.h"

namespace engine {

/// A line of buttons, "Tab0" and onwards, of which one is chosen. `Widget::AddTabs` makes it.
class Tabs final : public UiComponent {
public:
    explicit Tabs(const TabsLook& look) : look(look) {}

    /// Adds or drops tabs to match.
    void SetCaptions(const std::vector<std::string>& captions);
    int Count() const { return std::ssize(tabs); }
    const WidgetOf<Button>& Tab(int index) const { return tabs.at(index); }

    int Chosen() const { return chosen; }
    /// Raises nothing.
    void Choose(int index);

    /// By the player, also of the tab that was chosen already.
    base::Event<int> Clicked;

private:
    void AddTab();

    TabsLook look;
    std::vector<WidgetOf<Button>> tabs;
    int chosen = 0;
};

}  // namespace engine
