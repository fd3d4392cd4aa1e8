#pragma once

#include "core/combat/Element.h"
#include "game/Prelude.h"

namespace game {

/// Another player's partner: the two forms of this device's body of that species, with nothing that fights or thinks.
class RemotePartner final : public Component {
public:
    /// Null for a species of which this scene has no body.
    static RemotePartner* Create(Entity& parent, const std::string& species);

    /// Takes any number for a `FormStage`.
    void SetForm(int stage, bool animate);
    void Attack() const;

private:
    Ref<Entity> sproutLook, bloomLook, shown;
    core::Element element = core::Element::None;
    RunningRoutine pop;
};

}  // namespace game
