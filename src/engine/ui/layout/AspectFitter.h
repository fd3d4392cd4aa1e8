#pragma once

#include "engine/ui/layout/LayoutPart.h"

namespace engine {

/// Keeps its rectangle's proportions, as large as fits in its parent or as small as covers it.
class AspectFitter final : public Fitter {
public:
    void Describe(Fields& fields) override;
    void Fit(int axis) override;
    Revision LayoutRevision() override;

    /// Width over height.
    float ratio = 1.f;
    bool cover = false;

private:
    Vec2 FittedSize() const;

    Watched<Vec2> watched;
};

}  // namespace engine
