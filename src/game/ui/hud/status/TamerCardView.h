#pragma once

#include "game/ui/hud/status/Gauge.h"

namespace game {

class TamerCombat;

/// The tamer's name, level, HP, SP and EXP.
class TamerCardView final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { accountChanged = {}; }

private:
    void RefreshName() const;

    Ref<TamerCombat> tamer;
    Ref<engine::Text> nameText, levelText;
    Ref<Gauge> hp, sp, exp;
    Subscription accountChanged;
};

}  // namespace game
