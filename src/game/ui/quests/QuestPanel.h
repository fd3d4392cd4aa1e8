#pragma once

#include "engine/ui/kit/Widget.h"
#include "game/Prelude.h"

namespace game {

class QuestGiver;

/// The quest log, in which quests are read, accepted and claimed, and careers learned. It outlives scenes.
class QuestPanel final : public Component {
public:
    static void Boot();
    static void Toggle();

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    enum Tab { Story, Daily, Npc, Achievements, Careers };

    void Open(QuestGiver* openedBy, int startTab);
    void Close();
    void Show(int newTab);
    void Rebuild();
    void AddRows();
    /// Tall enough for its rows, or for the notice that there are none.
    void FitContent() const;
    std::string Hint() const;

    static inline Ref<QuestPanel> instance;

    engine::Widget window, close;
    engine::WidgetOf<engine::Text> titleText, hintText, emptyText;
    engine::WidgetOf<engine::Tabs> tabs;
    engine::WidgetOf<engine::ScrollView> content;
    int tab = Story;
    Ref<QuestGiver> giver;
    bool dirty = false;
    Subscriptions listening;
};

}  // namespace game
