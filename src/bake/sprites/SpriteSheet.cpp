#include "bake/sprites/SpriteSheet.h"

#include <glib.h>

#include "bake/sprites/Svg.h"
#include "engine/assets/ContentFiles.h"

namespace bake {
namespace {

constexpr int SheetWidth = 1600;
constexpr int Gap = 12;
constexpr int LabelHeight = 18;

using GlibText = std::unique_ptr<gchar, decltype(&g_free)>;

std::string Cell(const std::string& file, int x, int y, int size) {
    const std::string png = OrRefuse(engine::ContentFiles::Read(file));
    const GlibText data(g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()), g_free);
    const GlibText name(g_markup_escape_text(std::filesystem::path(file).stem().c_str(), -1), g_free);
    return fmt::format(R"svg(<g transform="translate({0} {1})"><rect width="{2}" height="{2}" fill="#566072"/>
        <image width="{2}" height="{2}" href="data:image/png;base64,{3}"/>
        <text x="{4}" y="{5}" font-size="12" text-anchor="middle" fill="white">{6}</text></g>)svg",
                       x, y, size, data.get(), size / 2, size + LabelHeight - 4, name.get());
}

}  // namespace

base::Result<Picture> DrawSpriteSheet(std::span<const std::string> prefixes, int cellSize) try {
    const int columns = std::max(1, SheetWidth / (cellSize + Gap));
    const int stepX = cellSize + Gap, stepY = cellSize + LabelHeight + Gap;
    std::string cells;
    int count = 0;
    for (const std::string& file : engine::ContentFiles::List("sprites")) {
        if (std::ranges::none_of(prefixes,
                                 [&](const std::string& prefix) { return file.starts_with("sprites/" + prefix); }))
            continue;
        cells += Cell(file, Gap + count % columns * stepX, Gap + count / columns * stepY, cellSize);
        ++count;
    }
    if (count == 0) return base::Fail("No sprite's path begins like that");
    return RenderSvg(
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="Mitr">
        <rect width="100%" height="100%" fill="#2b303b"/>{}</svg>)",
                    Gap + std::min(count, columns) * stepX, Gap + (count + columns - 1) / columns * stepY, cells),
        "the sheet");
} catch (const Refusal& refusal) {
    return base::Fail("{}", refusal.what());
}

}  // namespace bake
