#pragma once

#include "engine/ui/kit/Widget.h"
#include "game/Prelude.h"

namespace game {

class PartnerBossControl;

/// The overlay of a dungeon: stamina and the dodge button during a fight, a banner, a fade, and the way out.
class BossHud final : public Component {
public:
    struct BannerStyle {
        Color color;
        float seconds;
    };

    explicit BossHud(std::function<void()> askLeave) : askLeave(std::move(askLeave)) {}

    void OnCreate() override;

    /// The stamina bar and the dodge button.
    void Show(bool on);
    /// In every frame of a fight; null while no partner is bound.
    void Refresh(PartnerBossControl* bound);

    /// These two run on real time.
    void Banner(std::string_view text, const BannerStyle& style);
    Routine Fade(float to, float seconds);

private:
    void ApplyTexts() const;
    void Layout() const;
    Routine ShowBanner(BannerStyle style);

    std::function<void()> askLeave;
    Ref<PartnerBossControl> control;
    engine::Widget staminaGroup, staminaLabel, dodgeButton, dodgeLabel, leaveButton;
    Ref<engine::UiImage> staminaFill, fade;
    Ref<engine::Text> banner;
    /// Parts of the field's HUD, beside which the button and the bar dock.
    Ref<Entity> controlSwitch, quickItemBar;
    RunningRoutine bannerShowing;
    Subscription languageChanged;
};

}  // namespace game
