#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

/// What takes part in automatic layout, by having a size that it wants or by placing rectangles. All widths are
/// settled before any height is, so a height may depend on the width. Axis 0 is x.
class LayoutPart {
public:
    virtual ~LayoutPart() = default;

    virtual std::optional<float> Preferred(int /*axis*/) { return std::nullopt; }
    /// Layout is done again only when this, a rectangle's size or the tree has changed.
    virtual Revision LayoutRevision() = 0;
};

/// A part that sizes its own rectangle.
class Fitter : public UiComponent, public LayoutPart {
public:
    virtual void Fit(int axis) = 0;
};

/// A part that places its entity's children.
class LayoutGroup : public UiComponent, public LayoutPart {
public:
    virtual void Arrange(int axis) = 0;

    /// The children that are shown and have not opted out.
    std::vector<UiRect*> Members() const;
};

}  // namespace engine
