#pragma once

#include "engine/ui/layout/LayoutPart.h"

namespace engine {

struct LayoutWishes {
    bool operator==(const LayoutWishes&) const = default;

    /// In place of what the entity's text or layout would ask for.
    std::optional<float> preferredWidth = {}, preferredHeight = {};
    /// The most width that it asks for, so that a longer text wraps.
    std::optional<float> maxWidth = {};
    /// Its share of the room that is left over along a row or a column.
    float flexible = 0.f;
    /// The parent's layout leaves it alone.
    bool ignored = false;
};

/// Tells a layout or a size fitter what its entity wants.
class LayoutElement final : public UiComponent, public LayoutPart, public LayoutWishes {
public:
    explicit LayoutElement(const LayoutWishes& wishes = {}) : LayoutWishes(wishes) {}

    void Describe(Fields& fields) override;
    Revision LayoutRevision() override { return watched.Look(*this); }

private:
    Watched<LayoutWishes> watched;
};

/// What an entity's element, text or layout asks for along an axis; none for a bare rectangle.
std::optional<float> PreferredLength(const UiRect& rect, int axis);

}  // namespace engine
