/*
 * Collects the baked sprites that match a prefix, captions each with its file name less folder and
 * extension, and hands them to DrawContactSheet.
 */
#include "bake/sprites/SpriteSheet.h"

#include "bake/oven/Refusal.h"
#include "bake/sprites/ContactSheet.h"
#include "engine/assets/ContentFiles.h"

namespace bake {

// The try spans the whole body, so a refusal from reading a sprite or from drawing the sheet
// becomes a failed Result.
base::Result<Picture> DrawSpriteSheet(std::span<const std::string> prefixes, int cellSize) try {
    std::vector<SheetCell> cells;
    for (const std::string& file : engine::ContentFiles::List("sprites")) {
        const auto begins = [&](const std::string& prefix) { return file.starts_with("sprites/" + prefix); };
        if (std::ranges::any_of(prefixes, begins))
            cells.push_back({OrRefuse(engine::ContentFiles::Read(file)), std::filesystem::path(file).stem()});
    }
    // Without this, a prefix that matches nothing would give a blank sheet of 12 by 12 pixels.
    if (cells.empty()) return base::Fail("No sprite's path begins like that");
    return DrawContactSheet(cells, cellSize, cellSize);
} catch (const Refusal& refusal) {
    return base::Fail("{}", refusal.what());
}

}  // namespace bake
