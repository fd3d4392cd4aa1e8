#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/assets/Template.h"
#include "game/Prelude.h"

namespace game {

/// One look of the tamer: a whole body with its clothes.
struct CostumeDef {
    std::string id, displayName;
    std::shared_ptr<engine::Template> modelTemplate;
    float scale = 1.f, yOffset = 0.f;
    /// "male", "female", or "any".
    std::string gender = "any";
    std::shared_ptr<engine::AnimatorController> controllerOverride;
    bool ownedByDefault = false;

    void Describe(Fields& fields);
    /// Builds the model under `parent`, named `prefix` and the id. It has an `Animator`, which plays `controller`
    /// unless the costume brings its own.
    Entity& Place(Entity& parent, const std::shared_ptr<engine::AnimatorController>& controller,
                  std::string_view prefix = "Costume_") const;
};

}  // namespace game
