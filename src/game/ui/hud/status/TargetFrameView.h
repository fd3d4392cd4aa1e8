#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "game/ui/hud/status/Gauge.h"

namespace game {

class TamerCombat;

/// The name, level, element and HP of the tamer's target.
class TargetFrameView final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    Ref<TamerCombat> tamer;
    Ref<engine::CanvasGroup> group;
    Ref<engine::UiImage> elementDot;
    Ref<engine::Text> nameText, levelText;
    Ref<Gauge> hp;
    std::optional<engine::ObjectId> shown;
};

}  // namespace game
