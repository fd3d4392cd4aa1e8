/*
 * Draws each layer's SVG once into a cairo surface, then builds any frame by painting those
 * surfaces, back to front, onto one shared picture. Each track is read at the asked time, so
 * frames do not depend on the ones before them. `drawings` runs parallel to the board's layers.
 */
#include "bake/video/Compositor.h"

namespace bake {
namespace {

/// Less than this, in scale or opacity, cannot be seen.
constexpr float Negligible = .004f;

engine::Vec2 SizeOf(cairo_surface_t& surface) {
    return {cairo_image_surface_get_width(&surface), cairo_image_surface_get_height(&surface)};
}

std::span<std::uint32_t> WordsOf(cairo_surface_t& surface) {
    cairo_surface_flush(&surface);
    // Width times height covers the data because ARGB32 rows have no padding.
    const std::size_t count = cairo_image_surface_get_width(&surface) * cairo_image_surface_get_height(&surface);
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(&surface)), count};
}

void Paint(cairo_t* canvas, const Storyboard::Layer& layer, cairo_surface_t& drawing, float seconds) {
    // With a delay of 2, second 3 of the video reads the curves at 1.
    const auto now = [&](const Track& track) { return track.curve.At(seconds - layer.delay); };
    // A scale of zero must not reach cairo_scale, which would put the whole canvas into an error
    // state.
    if (now(layer.opacity) < Negligible || now(layer.scale) < Negligible) return;

    cairo_save(canvas);
    // These act on the drawing in reverse: its pivot goes to the origin, then it is scaled, turned
    // and moved to `x`, `y`.
    cairo_translate(canvas, now(layer.x), now(layer.y));
    cairo_rotate(canvas, engine::Radians(now(layer.angle)));
    cairo_scale(canvas, now(layer.scale), now(layer.scale));
    if (layer.reveal) {
        // The radius is scaled too: 50 at a scale of 2 shows 100 pixels around the pivot, before
        // the camera's zoom.
        cairo_arc(canvas, 0, 0, now(*layer.reveal), 0, engine::Tau);
        cairo_clip(canvas);
    }
    const engine::Vec2 pivot = layer.pivot.value_or(SizeOf(drawing) * .5f);
    cairo_set_source_surface(canvas, &drawing, -pivot.x, -pivot.y);
    cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BILINEAR);
    cairo_set_operator(canvas, layer.glow ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    cairo_paint_with_alpha(canvas, now(layer.opacity));
    cairo_restore(canvas);
}

}  // namespace

Compositor::Compositor(Job& job, const Storyboard& board)
    : board(board),
      frame(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, board.width, board.height), cairo_surface_destroy) {
    for (const Storyboard::Layer& layer : board.layers) {
        const std::string source = "video/" + layer.drawing;
        drawings.push_back(ToSurface(RenderSvg(ReadSvg(job, source, layer.values), source)));
    }
}

std::span<const std::uint32_t> Compositor::FrameAt(float seconds) {
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(frame.get()), cairo_destroy);
    // A new canvas paints opaque black, which wipes the last frame.
    cairo_paint(canvas.get());

    const float zoom = board.camera.zoom.curve.At(seconds);
    // On a 1280 by 720 board with the camera at (100, 50) and a zoom of 2, the point (110, 50)
    // lands at (660, 360).
    cairo_translate(canvas.get(), board.width / 2., board.height / 2.);
    cairo_scale(canvas.get(), zoom, zoom);
    cairo_translate(canvas.get(), -board.camera.x.curve.At(seconds), -board.camera.y.curve.At(seconds));
    for (std::size_t i = 0; i < drawings.size(); ++i) Paint(canvas.get(), board.layers[i], *drawings[i], seconds);
    return WordsOf(*frame);
}

Compositor::Surface Compositor::ToSurface(const Picture& picture) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height),
                    cairo_surface_destroy);
    const std::uint8_t* pixel = picture.rgba.data();
    for (std::uint32_t& word : WordsOf(*surface)) {
        word = pixel[3];
        // Cairo wants colours already multiplied by alpha: 200 at an alpha of 128 becomes 100.
        // Adding 127 rounds to the nearest.
        for (const int channel : {0, 1, 2}) word = word << 8 | (pixel[channel] * pixel[3] + 127) / 255;
        pixel += 4;
    }
    // Cairo must be told that its pixels were changed directly.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

}  // namespace bake
