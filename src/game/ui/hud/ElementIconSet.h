#pragma once

#include "core/combat/Element.h"
#include "engine/render/resources/Sprite.h"
#include "game/Prelude.h"

namespace game {

/// One picture for each element that has its own, and one for the rest.
struct ElementIconSet {
    std::shared_ptr<engine::Sprite> fire, water, wind, earth, flora, other;

    static ElementIconSet Orbs();

    void Describe(Fields& fields);
    const std::shared_ptr<engine::Sprite>& For(core::Element element) const;
};

}  // namespace game
