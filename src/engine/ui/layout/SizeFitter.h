#pragma once

#include "engine/ui/layout/LayoutPart.h"

namespace engine {

/// Gives its rectangle the size that its text or its layout asks for.
class SizeFitter final : public Fitter {
public:
    enum class Fits { Height, Width, Both };

    explicit SizeFitter(Fits fits = Fits::Height) : fits(fits) {}

    void Describe(Fields& fields) override;
    void Fit(int axis) override;
    Revision LayoutRevision() override { return watched.Look(fits); }

    Fits fits;

private:
    Watched<Fits> watched;
};

}  // namespace engine
