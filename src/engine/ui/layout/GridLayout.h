/*
 * Keeps a grid's settings in a base of their own, so that they can be set, compared and watched as
 * one value.
 */
#pragma once

#include "engine/text/Align.h"
#include "engine/ui/layout/LayoutPart.h"

namespace engine {

struct GridSettings {
    bool operator==(const GridSettings&) const = default;

    // Must stay above zero, as the layout divides by it.
    int columns = 1;
    Vec2 cellSize{100.f};
    Vec2 spacing{};
    Margins padding = {};
    Align align = Align::TopLeft;
};

/// Puts its children in cells of one size, row by row.
class GridLayout final : public LayoutGroup, public GridSettings {
public:
    explicit GridLayout(const GridSettings& settings = {}) : GridSettings(settings) {}

    void Describe(Fields& fields) override;
    std::optional<float> Preferred(int axis) override;
    void Arrange(int axis) override;
    // Looks at the settings alone; a change in the children doesn't show here.
    Revision LayoutRevision() override { return watched.Look(*this); }

private:
    Vec2 SizeOfCells(int count) const;

    Watched<GridSettings> watched;
};

}  // namespace engine
