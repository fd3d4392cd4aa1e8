/*
 * Gathers triangles into one list, cut into batches by style.
 */
#include "engine/render/Overlay.h"

namespace engine {

void Overlay::Add(const Triangles& added, const Style& style) {
    // Masks never join, even with equal styles, so each Push or Pop keeps a batch of its own.
    const bool joins = !batches.empty() && batches.back().style == style && style.mask == Mask::None;
    if (!joins) batches.push_back({style, triangles.indices.size(), 0});
    batches.back().indexCount += added.indices.size();
    triangles.Append(added);
}

void Overlay::Clear() {
    triangles.Clear();
    batches.clear();
}

}  // namespace engine
