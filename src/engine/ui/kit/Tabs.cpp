/*
 * Keeps a line of buttons in step with a list of captions and colours the chosen one. A click goes
 * to `Choose` before `Clicked` is raised, so listeners find the new choice in place.
 */
#include "engine/ui/kit/Tabs.h"

namespace engine {

void Tabs::SetCaptions(const std::vector<std::string>& captions) {
    while (tabs.size() < captions.size()) AddTab();
    for (; tabs.size() > captions.size(); tabs.pop_back()) tabs.back().Owner().Destroy();
    for (std::size_t i = 0; i < tabs.size(); ++i) tabs[i].Caption().SetText(captions[i]);
    // Gives tabs that were just added their colours.
    Choose(chosen);
}

void Tabs::AddTab() {
    // Tabs are dropped only from the back, so the captured index stays right for its button.
    const int index = std::ssize(tabs);
    const auto onClick = [this, index] {
        Choose(index);
        Clicked.Raise(index);
    };
    tabs.push_back(Widget(Owner()).AddButton(fmt::format("Tab{}", index), {}, "", onClick, {.size = look.size}));
}

void Tabs::Choose(int index) {
    chosen = index;
    for (int i = 0; i < std::ssize(tabs); ++i) {
        tabs[i].Face().color = i == chosen ? look.chosenColor : look.color;
        tabs[i].Caption().color = i == chosen ? look.chosenTextColor : look.textColor;
    }
}

}  // namespace engine
