#pragma once

#include "game/ui/menu/MenuTab.h"

namespace game {

/// The window with the Monster Box, the settings, the rankings and the way out of the game. It pauses nothing.
class GameMenuPanel final : public Component {
public:
    enum Tab { Box, Items, Display, Audio, Rank, TabCount };

    static void Toggle();

    void OnCreate() override;
    void OnFrame() override;

private:
    void BuildShell();
    void Relabel();
    void Show(int chosen);
    void Rebuild();
    void AskQuit();
    void Close();

    static inline Ref<GameMenuPanel> instance;

    std::array<std::unique_ptr<MenuTab>, TabCount> tabs;
    int tab = Box;
    MenuPage content;
    engine::Widget canvas, titleText, quitButton;
    engine::WidgetOf<engine::Tabs> tabButtons;
    Ref<Entity> quitConfirm;
    Subscription languageChanged;
};

}  // namespace game
