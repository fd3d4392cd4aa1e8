#pragma once

#include "bake/terrain/GroundPaint.h"
#include "bake/terrain/Relief.h"
#include "engine/math/RandomStream.h"

namespace bake {

/// Stands models on a land, rule after rule, and adds their trunks and their shade to it.
class Scatterer {
public:
    Scatterer(const Relief& relief, GroundPaint& paint, engine::LandFile& land)
        : relief(relief), paint(paint), land(land) {}

    void Apply(const ScatterRule& rule);

private:
    struct Spot {
        engine::Vec2 place;
        std::optional<float> yaw = {};
        std::optional<float> scale = {};
    };

    void Strew(const ScatterRule& rule, std::uint64_t seed);
    void Line(const ScatterRule& rule, const Spline& line, engine::RandomStream& random);
    bool IsFree(const ScatterRule& rule, const engine::Vec2& place) const;
    void Stand(const ScatterRule& rule, const Spot& spot, engine::RandomStream& random);
    std::vector<engine::LandFile::Copy>& CopiesOf(const std::string& model, const ScatterRule& rule);

    const Relief& relief;
    GroundPaint& paint;
    engine::LandFile& land;
    std::map<std::string, int> rulesOfModel;
    /// The trunks of the rules so far, by the square of the map that they stand in.
    std::multimap<std::pair<int, int>, engine::Trunk> trunksBySquare;
};

}  // namespace bake
