#pragma once

#include "bake/models/recipe/RecipeFields.h"

namespace bake {

/// Where a part stands in its group.
struct Placement {
    Vec3 at{}, turn{}, scale{1.f};
    /// The direction that its y axis is then tipped to.
    Vec3 aim = engine::Axis::Up;

    void Describe(Fields& fields);
    Mat4 Matrix() const;
};

/// How a part is multiplied.
struct Repetition {
    /// By how much, either way, each copy differs at random.
    struct Jitter {
        Vec3 at{}, turn{};
        float scale = 0.f, shade = 0.f;

        void Describe(Fields& fields);
    };

    struct Copy {
        Mat4 matrix;
        bool mirrored;
        float shade;
        int seed;
    };

    bool mirror = false;
    int ring = 1, repeat = 1, seed = 0;
    Placement step;
    std::vector<Placement> copies;
    Jitter jitter;

    void Describe(Fields& fields);
    std::vector<Copy> CopiesOf(const Placement& first, int outerSeed) const;
};

}  // namespace bake
