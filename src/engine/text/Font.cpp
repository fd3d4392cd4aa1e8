/*
 * Serves one font file through two libraries: HarfBuzz finds and shapes glyphs, and FreeType draws
 * them as distance fields or colour pictures. The glyph ids that `GlyphOf` and `Shape` give are
 * the ones `Draw` and `Paint` take. Both libraries read the same bytes, which the font keeps.
 * Shaping reuses one buffer and drawing one glyph slot even in const methods, so a font serves one
 * thread at a time.
 */
#include "engine/text/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

namespace engine {
namespace {

// Makes a library's release function part of the handle's type; `std::unique_ptr` does not call it
// for null.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

// HarfBuzz gives whole numbers, so places are asked for in fine steps of an em and divided back in
// `Shape`.
constexpr int ShapingUnitsPerEm = 4096;
constexpr int StepsPerCurve = 6;

// FreeType counts in 64ths of a pixel, so 96 is 1.5. The face is set to `TexelsPerEm` pixels,
// which makes a pixel a texel.
Vec2 InTexels(const FT_Vector* point) {
    return Vec2(point->x, point->y) / 64.f;
}

/// Gathers an outline as straight edges.
struct Flattener {
    // Starts a contour without an edge. FreeType closes each contour with a line of its own, which
    // gives `DistanceField::Of` the closed shape it needs. Returning 0 lets the walk go on.
    static int Move(const FT_Vector* to, void* self) {
        static_cast<Flattener*>(self)->pen = InTexels(to);
        return 0;
    }

    template <class... Points>
    static int Curve(Points... points, void* self) {
        auto& [pen, edges] = *static_cast<Flattener*>(self);
        // The hull is a copy, so moving the pen in the loop does not disturb the curve's start.
        const std::array hull{pen, InTexels(points)...};
        const int steps = hull.size() == 2 ? 1 : StepsPerCurve;
        for (int step = 1; step <= steps; ++step) {
            auto blend = hull;
            // Blends neighbouring points until one is left, the curve's point at this step.
            // Halfway through (0, 0), (2, 4), (4, 0) the blends are (1, 2) and (3, 2), then (2,
            // 2). A line has two points and takes one step, straight to its end.
            for (std::size_t count = hull.size() - 1; count > 0; --count) {
                for (std::size_t i = 0; i < count; ++i) blend[i] = Lerp(blend[i], blend[i + 1], 1.f * step / steps);
            }
            // Braces evaluate from left to right: the old pen becomes `from` while the pen moves
            // on to the new point.
            edges.push_back({std::exchange(pen, blend[0]), blend[0]});
        }
        return 0;
    }

    Vec2 pen{};
    std::vector<DistanceField::Edge> edges;
};

std::vector<DistanceField::Edge> EdgesOf(FT_Outline& outline) {
    using Point = const FT_Vector*;
    static constexpr FT_Outline_Funcs Steps{.move_to = Flattener::Move,
                                            .line_to = Flattener::Curve<Point>,
                                            .conic_to = Flattener::Curve<Point, Point>,
                                            .cubic_to = Flattener::Curve<Point, Point, Point>};
    Flattener flattener;
    FT_Outline_Decompose(&outline, &Steps, &flattener);
    return std::move(flattener.edges);
}

}  // namespace

// Each font has a library of its own, so that fonts may load on several threads at once.
struct Font::Faces {
    // Members end in reverse order, so the shaper and the face go before the library and the bytes
    // they read. Keep the bytes first and the library ahead of its face.
    std::string bytes;
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    Handle<FT_FaceRec, FT_Done_Face> outlines;
    Handle<hb_font_t, hb_font_destroy> shaper;
    Handle<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
};

// The bytes are copied because neither library copies them, and both read them for as long as the
// font lives.
Font::Font(std::string_view bytes) : faces(std::make_unique<Faces>(std::string(bytes))) {
    const std::string& file = faces->bytes;
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    FT_Init_FreeType(&library);
    // If FreeType cannot read the bytes, `outlines` stays null, which `Load` turns into a failure.
    FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file.data()), std::ssize(file), 0, &outlines);
    faces->library.reset(library);
    faces->outlines.reset(outlines);
    // A colour font's pictures come in a few fixed sizes, of which the largest looks best scaled down.
    if (outlines && !FT_IS_SCALABLE(outlines) && outlines->num_fixed_sizes > 0) {
        FT_Select_Size(outlines, outlines->num_fixed_sizes - 1);
    } else {
        FT_Set_Pixel_Sizes(outlines, 0, DistanceField::TexelsPerEm);
    }

    // These two handles may end with the constructor: HarfBuzz counts references, and the font
    // keeps its face, which keeps the blob.
    const Handle<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(file.data(), file.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    faces->shaper.reset(hb_font_create(face.get()));
    hb_font_set_scale(faces->shaper.get(), ShapingUnitsPerEm, ShapingUnitsPerEm);
}

Font::~Font() = default;

base::Result<std::shared_ptr<Font>> Font::Load(std::string_view bytes) {
    auto font = std::make_shared<Font>(bytes);
    const FT_Face face = font->faces->outlines.get();
    // Null is tested first, as `IsColored` reads the face.
    if (!face || !(FT_IS_SCALABLE(face) || font->IsColored()))
        return base::Fail("neither outlines nor colour pictures");
    return font;
}

std::uint32_t Font::GlyphOf(char32_t character) const {
    hb_codepoint_t glyph = 0;
    // Glyph 0 is the font's own sign for a missing character, so it also serves as the answer for
    // none.
    return hb_font_get_nominal_glyph(faces->shaper.get(), character, &glyph) ? glyph : 0;
}

std::vector<Font::Glyph> Font::Shape(std::string_view text, std::size_t begin, std::size_t end) const {
    hb_buffer_t* buffer = faces->buffer.get();
    hb_buffer_clear_contents(buffer);
    // HarfBuzz gets the whole text but shapes only the given stretch. Letters at its ends can thus
    // take their form from their neighbours, and clusters count bytes from the start of the whole
    // text.
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), begin, static_cast<int>(end - begin));
    // The guess below fills in only what is still unset, so the direction stays left to right and
    // just script and language are guessed.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    // A caret must be able to stand between the letters of "fi".
    static constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
    // The feature is passed for Latin only; other scripts keep the ligatures they may need.
    hb_shape(faces->shaper.get(), buffer, &NoLigatures, hb_buffer_get_script(buffer) == HB_SCRIPT_LATIN ? 1 : 0);

    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, nullptr);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<Glyph> glyphs(hb_buffer_get_length(buffer));
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        // An advance of 2048 becomes .5 em. The offset below keeps just x and y of this.
        const Vec3 ems = Vec3(places[i].x_offset, places[i].y_offset, places[i].x_advance) / float{ShapingUnitsPerEm};
        glyphs[i] = {.id = infos[i].codepoint, .cluster = infos[i].cluster, .advance = ems.z, .offset = ems};
    }
    return glyphs;
}

bool Font::IsColored() const {
    const FT_Face face = faces->outlines.get();
    // Colour alone is not enough, since `Paint` needs pictures of a fixed size.
    return FT_HAS_COLOR(face) && face->num_fixed_sizes > 0;
}

DistanceField Font::Draw(std::uint32_t glyph) const {
    FT_Face face = faces->outlines.get();
    // Without hinting the shape is not bent to the pixel grid, and without bitmaps an embedded
    // picture cannot take the outline's place. A space has no edges and gives an empty field.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    return DistanceField::Of(EdgesOf(face->glyph->outline));
}

// FreeType gives BGRA rows from the top with premultiplied alpha; an image is RGBA from the bottom, straight.
Font::Picture Font::Paint(std::uint32_t glyph) const {
    FT_Face face = faces->outlines.get();
    if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0) return {};
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // A glyph may come without a colour picture even in a colour font; the result is then empty.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.rows == 0) return {};

    const Pixels size(bitmap.width, bitmap.rows);
    Image image = Image::Blank(size);
    for (int y = 0; y < size.y; ++y) {
        // The pitch is the distance in bytes between rows, which may be more than the pixels fill.
        const std::uint8_t* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < size.x; ++x) {
            const std::uint8_t* bgra = row + x * 4;
            std::uint8_t* rgba = &image.bytes[image.Offset({x, size.y - 1 - y})];
            const int alpha = bgra[3];
            for (int channel = 0; channel < 3; ++channel) {
                // Divides the alpha out again, rounded: 64 at alpha 128 becomes 128. Clear pixels
                // would divide by 0, and a colour above its alpha would pass 255. `2 - channel`
                // swaps blue and red.
                rgba[channel] = alpha == 0 ? 0 : std::min(255, (bgra[2 - channel] * 255 + alpha / 2) / alpha);
            }
            rgba[3] = static_cast<std::uint8_t>(alpha);
        }
    }
    // FreeType gives the top row's height above the baseline, so the height is taken off to reach
    // the bottom: a top of 100 with 120 rows gives -20.
    return {.image = std::move(image),
            .origin = {slot->bitmap_left, slot->bitmap_top - size.y},
            .pixelsPerEm = face->size->metrics.y_ppem * 1.f};
}

}  // namespace engine
