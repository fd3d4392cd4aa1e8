/*
 * Lays captioned pictures out in a grid by writing one SVG document, with each PNG embedded in it
 * as base64, and leaves the scaling, the text and the rasterising to RenderSvg.
 */
#include "bake/sprites/ContactSheet.h"

#include <glib.h>

#include "bake/sprites/Svg.h"

namespace bake {
namespace {

constexpr int SheetWidth = 1640;
constexpr int Gap = 12;
constexpr int LabelHeight = 18;

using GlibText = std::unique_ptr<gchar, decltype(&g_free)>;

std::string CellSvg(const SheetCell& cell, int x, int y, int width, int height) {
    const GlibText data(g_base64_encode(reinterpret_cast<const guchar*>(cell.png.data()), cell.png.size()), g_free);
    // A caption with & or < in it would otherwise break the markup of the whole sheet.
    const GlibText caption(g_markup_escape_text(cell.caption.c_str(), -1), g_free);
    return fmt::format(R"svg(<g transform="translate({0} {1})"><rect width="{2}" height="{3}" fill="#566072"/>
        <image width="{2}" height="{3}" href="data:image/png;base64,{4}"/>
        <text x="{5}" y="{6}" font-size="12" text-anchor="middle" fill="white">{7}</text></g>)svg",
                       x, y, width, height, data.get(), width / 2, height + LabelHeight - 4, caption.get());
}

}  // namespace

Picture DrawContactSheet(std::span<const SheetCell> cells, int cellWidth, int cellHeight) {
    const int count = static_cast<int>(cells.size());
    const int stepX = cellWidth + Gap, stepY = cellHeight + LabelHeight + Gap;
    // Cells 256 wide step by 268, so 6 of them fit into 1640. A cell wider than the sheet still
    // gets one column, which also keeps the divisions by `columns` off zero.
    const int columns = std::max(1, SheetWidth / stepX);
    std::string drawn;
    for (int i = 0; i < count; ++i)
        drawn += CellSvg(cells[i], Gap + i % columns * stepX, Gap + i / columns * stepY, cellWidth, cellHeight);
    // Rows round up: 7 cells in 6 columns take (7 + 5) / 6 = 2. Fewer cells than columns make a
    // narrower sheet.
    return RenderSvg(
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="Mitr">
        <rect width="100%" height="100%" fill="#2b303b"/>{}</svg>)",
                    Gap + std::min(count, columns) * stepX, Gap + (count + columns - 1) / columns * stepY, drawn),
        "the sheet");
}

}  // namespace bake
