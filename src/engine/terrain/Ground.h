#pragma once

#include <cstdint>

#include "engine/terrain/HeightField.h"

namespace engine {

/// An upright cylinder that stands for something solid among the scatter.
struct Trunk {
    Vec3 foot{};
    float radius = 0.f;
    float height = 0.f;
};

/// The solid side of a land: what rays hit and what walkers go round.
struct Ground {
    HeightField field;
    /// Not 0 for each corner of the field where nobody may walk. Empty when there is none.
    std::vector<std::uint8_t> barred;
    std::vector<Trunk> trunks;

    static void Pack(auto& self, auto& bytes) { bytes(self.field, self.barred, self.trunks); }
};

}  // namespace engine
