/*
 * Reads one costume's definition and builds its model in the scene. Place instantiates the
 * template, then sets its name, transform and animation controller from the definition.
 */
#include "game/presentation/characters/CostumeDef.h"

#include "engine/animation/Animator.h"

namespace game {

void CostumeDef::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("displayName", displayName);
    fields.Required("modelTemplate", modelTemplate);
    fields.Optional("scale", scale);
    fields.Optional("yOffset", yOffset);
    fields.Optional("gender", gender);
    fields.Optional("controllerOverride", controllerOverride);
    fields.Optional("ownedByDefault", ownedByDefault);
}

Entity& CostumeDef::Place(Entity& parent, const std::shared_ptr<engine::AnimatorController>& controller,
                          std::string_view prefix) const {
    Entity& model = modelTemplate->Instantiate(&parent);
    model.name = std::string(prefix) + id;
    // These three calls overwrite the root transform that came with the template. The offset is in
    // the parent's units, so the costume's own scale does not change it.
    model.SetLocalPosition(Axis::Up * yOffset);
    model.SetLocalRotation(engine::NoRotation);
    model.SetLocalScale(scale);
    // GetOrAdd lets a template come without an Animator.
    model.GetOrAdd<engine::Animator>().SetController(controllerOverride ? controllerOverride : controller);
    return model;
}

}  // namespace game
