#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiImage.h"
#include "game/Prelude.h"

namespace game {

class MonsterForms;

/// The face of the button that evolves the partner and takes it back.
class FormButton final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `forms` is null while no partner is out.
    void Show(MonsterForms* forms) const;

    Ref<engine::Button> button;

private:
    Ref<engine::UiImage> energyRing, glow, icon, lockIcon;
    Ref<engine::Text> label, energyChipText;
};

}  // namespace game
