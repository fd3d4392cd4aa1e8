/*
 * Expands a drawing's source into plain SVG, and renders SVG to pixels with straight alpha.
 * ReadSvg works through the Job and fills in the values first and the includes after them.
 * RenderSvg needs no Job, so it also draws text that was put together in memory: it sets up the
 * fonts once, loads the text with librsvg, checks the size and has cairo paint it. Both report
 * trouble through Refuse, with the source and, where it is known, the line.
 */
#include "bake/sprites/Svg.h"

#include <mutex>
#include <regex>

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

namespace bake {
namespace {

using engine::SourcePlace;

constexpr int DeepestInclude = 8;
constexpr double LargestSide = 8192;

/// Replaces what stands between each `open` and `close`.
std::string FillIn(std::string_view text, std::string_view open, std::string_view close,
                   const std::function<std::string(const std::string&, int line)>& fill) {
    std::string filled;
    std::size_t done = 0;
    // The search goes on behind the closing mark, so text that was just filled in is not searched
    // again in this pass.
    for (std::size_t from; (from = text.find(open, done)) != text.npos;) {
        const std::size_t to = text.find(close, from);
        // An opening mark without its closing one stays in the text as it stands.
        if (to == text.npos) break;
        const int line = 1 + static_cast<int>(std::ranges::count(text.substr(0, from), '\n'));
        filled += text.substr(done, from - done);
        filled += fill(std::string(text.substr(from + open.size(), to - from - open.size())), line);
        done = to + close.size();
    }
    return filled += text.substr(done);
}

// Values go in before includes are looked for, so the path of an include may itself hold a
// {{name}}. Each included file is expanded with the same values, and a refusal inside it names
// that file and its own line.
std::string Expand(Job& job, const std::string& source, const SvgValues& values, int depth) {
    const std::string text = FillIn(job.Read(source), "{{", "}}", [&](const std::string& name, int line) {
        if (!values.contains(name)) Refuse(SourcePlace::In(source, line), "no value is given for \"{}\"", name);
        return values.at(name);
    });
    return FillIn(text, "<?include ", "?>", [&](const std::string& path, int line) {
        const std::string included = "sprites/" + path;
        // Eight levels of includes may lie below the first drawing. The limit also ends a drawing
        // that includes itself, which would otherwise recurse without end.
        if (depth == DeepestInclude || !job.HasSource(included))
            Refuse(SourcePlace::In(source, line), "cannot include {}", included);
        // On one line, so that the lines after it keep their numbers.
        std::string part = Expand(job, included, values, depth + 1);
        std::ranges::replace(part, '\n', ' ');
        return part;
    });
}

/// The machine's own fonts and font settings would make the pixels differ from one machine to the next.
void OfferOnlyMitr() {
    // A newly created configuration has no fonts and has read no settings, so only the files added
    // here can be found.
    FcConfig* config = FcConfigCreate();
    for (const char* weight : {"400Regular", "500Medium", "600SemiBold", "700Bold"}) {
        const std::string file = fmt::format("{}/{}/Mitr_{}.ttf", TIRVAST_MITR_FOLDER, weight, weight);
        FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()));
    }
    FcConfigSetCurrent(config);
    // The current configuration holds a reference of its own, so this gives up only the one from
    // FcConfigCreate.
    FcConfigDestroy(config);
}

[[noreturn]] void RefuseWith(GError* error, std::string_view source) {
    // Copied because freeing the error frees its message too, and that has to happen before
    // Refuse, which does not return.
    const std::string message = error->message;
    g_error_free(error);
    std::smatch line;
    const bool located = std::regex_search(message, line, std::regex(R"(line (\d{1,9}))"));
    Refuse(SourcePlace::In(source, located ? std::stoi(line[1]) : 1), "{}", message);
}

/// Cairo keeps premultiplied ARGB words.
Picture ToPicture(cairo_surface_t* surface) {
    // Cairo may hold drawing back until it is flushed, so the pixels must not be read before this.
    cairo_surface_flush(surface);
    Picture picture{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), {}};
    const auto* words = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    // One span can cover the whole picture because rows of four-byte pixels have no padding in
    // this format.
    for (const std::uint32_t word : std::span(words, picture.width * picture.height)) {
        const std::uint32_t alpha = word >> 24;
        // Undoes the premultiplying and rounds to the nearest: a channel of 64 at alpha 128 gives
        // (64 * 255 + 64) / 128 = 128. Alpha 0 would divide by zero, so it gives black.
        for (const int shift : {16, 8, 0})
            picture.rgba.push_back(alpha ? ((word >> shift & 255) * 255 + alpha / 2) / alpha : 0);
        picture.rgba.push_back(alpha);
    }
    return picture;
}

}  // namespace

std::string ReadSvg(Job& job, const std::string& source, const SvgValues& values) {
    return Expand(job, source, values, 0);
}

Picture RenderSvg(std::string_view svg, std::string_view source) {
    static std::once_flag fontsOffered;
    // This has to come before the drawing is loaded. Threads that arrive meanwhile wait until the
    // fonts are in place.
    std::call_once(fontsOffered, OfferOnlyMitr);

    GError* error = nullptr;
    // The stream reads `svg` in place without copying it, which works because the drawing is
    // loaded in full within this call.
    const std::unique_ptr<GInputStream, decltype(&g_object_unref)> bytes(
        g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr), g_object_unref);
    // A contact sheet's pictures take it past the usual limit of ten megabytes.
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> drawing(
        rsvg_handle_new_from_stream_sync(bytes.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error),
        g_object_unref);
    if (!drawing) RefuseWith(error, source);

    RsvgRectangle area{};
    const bool sized = rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &area.width, &area.height);
    // The lower bound keeps the rounding below from making an empty surface. The upper one also
    // limits how tall a contact sheet can grow.
    if (!sized || std::min(area.width, area.height) < 1 || std::max(area.width, area.height) > LargestSide) {
        Refuse(SourcePlace::In(source), "a drawing needs a width and a height from 1 to {} pixels", LargestSide);
    }
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::lround(area.width), std::lround(area.height)),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
    // `area` still starts at 0, 0 and keeps the exact size, so a drawing 99.6 wide is painted at
    // that width onto 100 pixels.
    if (!rsvg_handle_render_document(drawing.get(), canvas.get(), &area, &error)) RefuseWith(error, source);
    return ToPicture(surface.get());
}

}  // namespace bake
