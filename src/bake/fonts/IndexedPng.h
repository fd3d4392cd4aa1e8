#pragma once

#include "engine/render/resources/Image.h"

namespace bake {

/// An RGBA image as a PNG of its own few colours, a quarter of the size of one that spells out every pixel; as RGBA
/// when it has more than 256 colours.
std::string IndexedPng(const engine::Image& image);

}  // namespace bake
