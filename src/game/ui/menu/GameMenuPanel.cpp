/*
 * Runs the game menu: a window with a column of tabs and one scrolling page that the chosen tab
 * fills. Choosing a tab and a tab's own call for an update both end in a rebuild, which empties
 * the page and lets the tab build it again. A tab asks for that by marking itself out of date, and
 * the frame step acts on the mark. The static toggle opens the one instance or closes it.
 */
#include "game/ui/menu/GameMenuPanel.h"

#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/kit/Tabs.h"
#include "game/ui/hud/items/QuickItemBar.h"
#include "game/ui/menu/QuitDialog.h"
#include "game/ui/menu/tabs/AudioTab.h"
#include "game/ui/menu/tabs/BoxTab.h"
#include "game/ui/menu/tabs/DisplayTab.h"
#include "game/ui/menu/tabs/ItemsTab.h"
#include "game/ui/menu/tabs/RankTab.h"

namespace game {
namespace {

using engine::Anchor;

constexpr int SortingOrder = 650;

// The order must match that of the tabs made in OnCreate, since a button's index picks the tab.
std::vector<std::string> TabNames() {
    return {Loc::T("ตู้มอนสเตอร์", "Monster Box"), Loc::T("ไอเทมด่วน", "Quick items"), Loc::T("จอภาพ", "Display"),
            Loc::T("เสียง", "Audio"), Loc::T("อันดับ", "Rankings")};
}

/// The Quick items tab opens the quick slots' picker over the menu, and Escape closes that first.
bool PickerAbove() {
    const QuickItemBar* bar = QuickItemBar::Instance();
    return bar && bar->PickerOpen();
}

}  // namespace

void GameMenuPanel::Toggle() {
    if (instance) return instance->Close();
    instance = Entity::Create("GameMenuPanel").Add<GameMenuPanel>();
}

void GameMenuPanel::OnCreate() {
    tabs = {std::make_unique<BoxTab>(), std::make_unique<ItemsTab>(), std::make_unique<DisplayTab>(),
            std::make_unique<AudioTab>(), std::make_unique<RankTab>()};
    // The shell comes first: relabelling writes into its title and buttons, which are made with
    // empty captions, and showing a tab needs its page.
    BuildShell();
    Relabel();
    Show(Box);
    languageChanged = Loc::Changed.Subscribe([this] {
        Relabel();
        // An open quit dialog is closed, not reworded. The tab is only marked here and gets
        // rebuilt in the frame step; the other tabs are built anew when chosen.
        if (quitConfirm) quitConfirm->Destroy();
        tabs[tab]->outOfDate = true;
    });
}

void GameMenuPanel::OnFrame() {
    // Escape closes one layer at a time: the picker, which is left to do so itself, then the quit
    // dialog, then the menu.
    if (engine::Input::Pressed(engine::Key::Escape) && !PickerAbove())
        return quitConfirm ? quitConfirm->Destroy() : Close();
    tabs[tab]->OnFrame();
    // Looked at after the tab's own step, so a mark set there is acted on in the same frame.
    if (tabs[tab]->outOfDate) Rebuild();
}

void GameMenuPanel::BuildShell() {
    canvas = engine::Widget(Owner()).AddCanvas(SortingOrder);
    canvas.AddDim("Dim", .62f, [this] { Close(); });
    const auto window = Skin::AddWindow(canvas, "Window", {1560, 900});
    window.AddPicture("Icon", {Anchor::TopLeft, {48, -32}, {68, 68}}, Skin::Art("Hud/menu_settings"));
    titleText = window.AddLabel("Title", {Anchor::TopLeft, {128, -26}, {500, 80}}, "",
                                {.size = 54, .color = Skin::Gold, .align = engine::Align::Left});
    Skin::AddClose(window, {Anchor::TopRight, {-30, -24}, {76, 76}}, [this] { Close(); });
    tabButtons = window.AddTabs("Tabs", {Anchor::TopLeft, {40, -130}, {330, 466}}, TabNames(),
                                [this](int chosen) { Show(chosen); }, {.size = 36, .spacing = 14, .vertical = true});
    quitButton = Skin::AddButton(window, "Quit", {Anchor::BottomLeft, {40, 30}, {330, 82}}, "", [this] { AskQuit(); },
                                 {Skin::Finish::Red, 36});
    content = MenuPage(Skin::AddScroll(window, "Page", engine::Inset({400, 30, 34, 110})));
}

void GameMenuPanel::Relabel() {
    titleText.Caption().SetText(Loc::T("เมนู", "Menu"));
    tabButtons->SetCaptions(TabNames());
    quitButton.Caption().SetText(QuitDialog::QuitLabel());
}

void GameMenuPanel::Show(int chosen) {
    tab = chosen;
    tabs[tab]->OnChosen();
    tabs[tab]->RebuildFromTop();
    Rebuild();
}

void GameMenuPanel::Rebuild() {
    Skin::Choose(*tabButtons, tab);
    content.Clear();
    // The wish to start at the top is used up here, so later updates of the same tab do not ask
    // for a scroll.
    if (std::exchange(tabs[tab]->fromTop, false)) content.ScrollToTop();
    // Cleared before the build, so that a mark set during it lasts and brings another rebuild.
    tabs[tab]->outOfDate = false;
    tabs[tab]->Build(content);
}

void GameMenuPanel::AskQuit() {
    // A second press while the dialog is open adds no other.
    if (!quitConfirm) quitConfirm = canvas.AddArea("QuitConfirm").Owner().Add<QuitDialog>().Owner();
}

void GameMenuPanel::Close() {
    // Preferences changed in the tabs are written out before the menu goes.
    engine::Preferences::Flush();
    Owner().Destroy();
}

}  // namespace game
