#pragma once

#include "game/Prelude.h"

namespace game {

/// Raises or lowers a person's model until its lower sole rests on the ground.
class Footing {
public:
    enum class Fighters { AreGround, AreIgnored };

    Footing() = default;
    /// Measures the soles.
    explicit Footing(Entity& model);

    /// One frame's step towards the ground under `walker`, whose own colliders are not ground.
    void Settle(const Entity& walker, Fighters fighters) const;

private:
    struct FootRef {
        Ref<Entity> bone;
        /// How high the bone stands above the underside of the shoe.
        float sole;
    };

    std::optional<float> LowestSole() const;

    Ref<Entity> model;
    std::vector<FootRef> feet;
};

}  // namespace game
