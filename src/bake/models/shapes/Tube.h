#pragma once

#include "bake/models/shapes/Shape.h"

namespace bake {

/// A limb, horn, tail or lock of hair: a curve through points, each with a radius as its fourth number.
class Tube final : public Shape {
public:
    struct Settings {
        int sides;
        int steps;
        bool curved;
        /// The share of its width that it is thick towards `facing`, which follows the curve from its start.
        float flat;
        Vec3 facing;
        /// Flat ends in place of round ones, when it is meshed by itself.
        bool blunt;
    };

    Tube(std::span<const Vec4> points, const Settings& settings);

    float Distance(const Vec3& point) const override { return Nearest(point).first; }
    float Along(const Vec3& point) const override { return Nearest(point).second; }
    Bounds Extent() const override;
    Surface Mesh() const override;

private:
    struct Section {
        Vec3 center;
        float radius;
        Vec3 heading{}, facing{};
        float travelled = 0.f;
    };

    std::pair<float, float> Nearest(const Vec3& point) const;
    std::vector<Vec3> Ring(const Section& section, float width, float ahead) const;

    Settings settings;
    std::vector<Section> sections;
};

}  // namespace bake
