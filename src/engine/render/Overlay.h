#pragma once

#include <optional>

#include "engine/math/Geometry.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Triangles.h"

namespace engine {

/// The flat triangles that are drawn over the finished picture, in order. Positions are pixels from the screen's
/// bottom left corner.
class Overlay {
public:
    /// Masks nest. `Push` shows nothing, but narrows what follows to where its texture is at least half opaque; `Pop`,
    /// with the same triangles, undoes that.
    enum class Mask { None, Push, Pop };

    struct Style {
        /// Without one: texture × vertex colour. Material and texture must last until the frame is drawn.
        const Material* material = nullptr;
        /// In place of the material's.
        const Texture* texture = nullptr;
        std::optional<Rect> scissor;
        Mask mask = Mask::None;

        bool operator==(const Style&) const = default;
    };

    struct Batch {
        Style style;
        std::size_t firstIndex, indexCount;
    };

    /// Neighbours of one style are drawn together.
    void Add(const Triangles& added, const Style& style);
    void Clear();

    const Triangles& Geometry() const { return triangles; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    Triangles triangles;
    std::vector<Batch> batches;
};

}  // namespace engine
