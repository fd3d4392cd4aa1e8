#pragma once

#include "bake/models/shapes/Outline.h"
#include "bake/models/shapes/Shape.h"

namespace bake {

/// An outline of (radius, height) turned about the y axis, all the way or through an arc whose middle is −z.
class Lathe final : public Shape {
public:
    struct Settings {
        int sides;
        float arc;
        /// Folds that run from top to bottom, and the share of the radius that they are deep.
        Vec2 pleats;
    };

    Lathe(Outline section, const Settings& settings);

    /// The solid between a line and the axis, or, with a `wall`, a shell that thick along the line.
    static Outline SectionOf(std::vector<Vec2> line, float wall);

    float Distance(const Vec3& point) const override;
    Bounds Extent() const override;
    Surface Mesh() const override;

private:
    float Swell(float degreesFromBack) const;

    Outline section;
    /// The section, run on through the axis, so that the axis does not count as surface.
    Outline deepSection;
    Settings settings;
};

}  // namespace bake
