/*
 * Bakes SVG drawings to PNGs in two stages that share BakeSprite: one makes a PNG of each drawing,
 * the other makes one for each entry of a recipe that fills a drawing with its own values.
 * BakeSprite expands the source, renders it, spreads colour into the clear pixels and encodes the
 * result. The drawing's data- attributes become JSON settings in a text chunk of the PNG.
 */
#include "bake/sprites/SpriteStages.h"

#include "bake/oven/Yaml.h"
#include "bake/sprites/Svg.h"

namespace bake {
namespace {

/// What the game needs to know of a sprite besides its pixels. It travels inside the PNG.
struct SpriteSettings {
    void Describe(engine::Fields& fields) {
        fields.Optional("border", border);
        fields.Optional("pixelsPerUnit", pixelsPerUnit);
        fields.Optional("repeat", repeat);
    }

    std::array<float, 4> border{};
    float pixelsPerUnit = 100.f;
    bool repeat = false;
};

struct Variant {
    void Describe(engine::Fields& fields) {
        fields.Required("from", from);
        fields.Optional("with", values);
    }

    std::string from;
    SvgValues values;
};

// Searches the plain text, so the first element that has the attribute counts, whichever it is.
std::string Attribute(std::string_view svg, std::string_view name, std::string_view absent) {
    // The space in front keeps a longer name that ends in this one from matching.
    const std::string opening = fmt::format(" {}=\"", name);
    const std::size_t found = svg.find(opening);
    if (found == svg.npos) return std::string(absent);
    svg.remove_prefix(found + opening.size());
    return std::string(svg.substr(0, svg.find('"')));
}

std::string SettingsJson(std::string_view svg, const std::string& source) {
    std::string border = Attribute(svg, "data-border", "0 0 0 0");
    // "4 8 4 8" becomes "4,8,4,8", which the brackets below make into a YAML list.
    std::ranges::replace(border, ' ', ',');
    const std::string yaml =
        fmt::format("{{border: [{}], pixelsPerUnit: {}, repeat: {}}}", border,
                    Attribute(svg, "data-pixels-per-unit", "100"), Attribute(svg, "data-repeat", "false"));
    SpriteSettings settings;
    // Going through SpriteSettings holds the drawing's text to the types of the fields before it
    // is written out again as JSON.
    OrRefuse(engine::ReadFields(OrRefuse(ParseYaml(yaml, source)), settings));
    return engine::PlainJson(engine::WriteFields(settings));
}

/// Gives clear pixels the colour of a visible neighbour, or filtering would blend black into every edge.
void BleedEdges(Picture& picture) {
    constexpr int Reach = 8;
    const int width = picture.width, count = width * picture.height;
    std::vector<bool> coloured(count);
    for (int i = 0; i < count; ++i) coloured[i] = picture.rgba[i * 4 + 3] != 0;
    for (int step = 0; step < Reach; ++step) {
        // Neighbours are judged by this copy, so colour spreads one pixel a step and 8 at most.
        // Judged by `coloured` itself, it would run along a whole row in a single step.
        const std::vector<bool> before = coloured;
        for (int i = 0; i < count; ++i) {
            if (before[i]) continue;
            for (const int neighbour :
                 {i % width > 0 ? i - 1 : -1, i % width < width - 1 ? i + 1 : -1, i - width, i + width}) {
                // The -1 keeps a pixel at a row's end from taking colour out of the next row;
                // places above the first row or below the last fall outside 0 to `count`.
                if (neighbour < 0 || neighbour >= count || !before[neighbour]) continue;
                // Three bytes only: alpha stays 0, so the pixel stays clear. If several neighbours
                // have colour, the last in the list wins.
                std::copy_n(&picture.rgba[neighbour * 4], 3, &picture.rgba[i * 4]);
                coloured[i] = true;
            }
        }
    }
}

// The settings are read from the expanded text, so included parts and a variant's values can set
// them too.
std::string BakeSprite(Job& job, const std::string& source, const SvgValues& values) {
    const std::string svg = ReadSvg(job, source, values);
    Picture picture = RenderSvg(svg, source);
    BleedEdges(picture);
    return WithPngText(EncodePng(picture), "sprite", SettingsJson(svg, source));
}

void BakeDrawing(Job& job, const std::string& source) {
    job.Write(WithExtension(source, ".png"), BakeSprite(job, source, {}));
}

void BakeVariants(Job& job, const std::string& source) {
    // An entry called a/b is written to sprites/a/b.png, and several entries may start from the
    // same drawing.
    for (const auto& [path, variant] : job.ReadRecipe<std::map<std::string, Variant>>(source)) {
        job.Write(fmt::format("sprites/{}.png", path), BakeSprite(job, "sprites/" + variant.from, variant.values));
    }
}

}  // namespace

Stage SpriteStage() {
    return {.name = "sprite", .list = EachSource("sprites", ".svg"), .bake = BakeDrawing, .code = {"bake/sprites"}};
}

Stage SpriteVariantStage() {
    return {.name = "variants", .list = EachSource("sprites", ".yaml"), .bake = BakeVariants, .code = {"bake/sprites"}};
}

}  // namespace bake
