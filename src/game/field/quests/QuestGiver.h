#pragma once

#include "game/Prelude.h"

namespace engine {
class TextMesh;
}

namespace game {

/// A townsperson with quests, under a "!" while one is on offer and a "?" while a reward waits.
class QuestGiver final : public Component {
public:
    /// Set by the quest log while it is open.
    static inline bool PanelOpen = false;
    static inline Event<QuestGiver&> OpenRequested;

    static void ResetStatics() { PanelOpen = false; }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnLateFrame() override;

    std::string DisplayName() const;
    void Talk();

    std::string npcId;

private:
    float markerHeight = 2.4f;
    Ref<engine::TextMesh> marker;
};

}  // namespace game
