#pragma once

#include <span>

#include "bake/sprites/Picture.h"

namespace bake {

struct SheetCell {
    std::string png;
    std::string caption;
};

/// Pictures side by side, each fitted into a cell of the given size above its caption.
Picture DrawContactSheet(std::span<const SheetCell> cells, int cellWidth, int cellHeight);

}  // namespace bake
