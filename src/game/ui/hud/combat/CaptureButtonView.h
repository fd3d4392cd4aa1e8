#pragma once

#include "engine/input/ButtonAction.h"
#include "game/ui/hud/combat/SkillView.h"

namespace game {

class Capturable;
class TamerCombat;

/// The capture button. It glows, and wears the monster's rune, while one can be captured.
class CaptureButtonView final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { key.Enable(); }
    void OnFrame() override;
    void OnDisable() override { key.Disable(); }

private:
    void Use() const;
    void ShowRuneFor(const Capturable* target);

    Ref<TamerCombat> tamer;
    Ref<SkillView> view;
    Ref<engine::UiImage> glow;

    std::shared_ptr<engine::Sprite> defaultIcon;
    std::optional<engine::ObjectId> shownFor;
    engine::ButtonAction key{engine::Key::E, [this] { Use(); }};
    Subscription clicked;
};

}  // namespace game
