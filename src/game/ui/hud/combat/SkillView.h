#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiImage.h"
#include "game/Prelude.h"

namespace game {

/// The parts of a round button that has a name and a cooldown.
class SkillView final : public Component {
public:
    static std::string NoSp() { return Loc::T("SP ไม่พอ", "No SP"); }

    void Describe(Fields& fields) override;

    void SetCooldown(float remaining, float total) const;
    void SetLocked(bool locked) const;
    /// Without the SP for it, the icon fades.
    void SetAffordable(bool affordable) const;

    Ref<engine::Button> button;
    Ref<engine::UiImage> icon;
    Ref<engine::Text> nameText;

private:
    Ref<engine::UiImage> face, cooldown, lockIcon;
    Ref<engine::Text> cooldownText;
};

}  // namespace game
