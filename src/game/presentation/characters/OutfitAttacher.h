#pragma once

#include "engine/models/Model.h"
#include "game/Prelude.h"

/// Puts a piece of gear on a body, moved by the body's own bones.
namespace game::OutfitAttacher {

/// Answers with the entities that it made. A mesh that needs a bone which the body lacks is left out, with a warning.
std::vector<Entity*> Attach(const Entity& bodyModel, const engine::Model& piece,
                            const std::shared_ptr<engine::Material>& overrideMaterial);

}  // namespace game::OutfitAttacher
