/*
 * Reads a video's recipe into a Storyboard and checks what the encoder and the frame loop rely on.
 * The Describe methods name the fields, and each Track among them goes through the codec, which
 * turns a bare number or a list of keys into a curve.
 */
#include "bake/video/Storyboard.h"

template <>
struct engine::FieldCodec<bake::Track> {
    static Value Write(bake::Track& track, bool) { return WriteFields(track.curve); }

    static void Read(const Value& value, bake::Track& track, FieldReader& reader) {
        // One point at time 0, so a bare `3` only fills in its value and becomes a single key at
        // 0.
        std::vector<Vec2> points(1);
        if (value.As<Value::List>()) {
            reader.Read(value, points);
        } else {
            reader.Read(value, points[0].y);
        }
        std::vector<Curve::Key> keys;
        for (const Vec2& point : points) keys.push_back({point.x, point.y});
        // Two keys may share a time; only a step backwards is refused.
        if (!std::ranges::is_sorted(keys, {}, &Curve::Key::time)) reader.Complain(value.place, "keys are out of order");
        track.curve = {std::move(keys)};
    }
};

namespace bake {

void Storyboard::Layer::Describe(engine::Fields& fields) {
    fields.Required("drawing", drawing);
    fields.Optional("with", values);
    fields.Optional("pivot", pivot);
    fields.Optional("x", x);
    fields.Optional("y", y);
    fields.Optional("scale", scale);
    fields.Optional("angle", angle);
    fields.Optional("opacity", opacity);
    fields.Optional("reveal", reveal);
    fields.Optional("glow", glow);
    fields.Optional("delay", delay);
}

void Storyboard::Camera::Describe(engine::Fields& fields) {
    fields.Optional("x", x);
    fields.Optional("y", y);
    fields.Optional("zoom", zoom);
}

void Storyboard::Describe(engine::Fields& fields) {
    // 1280 and 720 pass, while 1080 does not, being 67.5 times 16.
    const auto fits = [](int side) { return side > 0 && side <= 4096 && side % 16 == 0; };
    fields.Required("width", width);
    fields.Required("height", height);
    fields.Expect(fits(width) && fits(height), "width and height are multiples of 16, up to 4096");
    fields.Required("seconds", seconds);
    fields.Optional("framesPerSecond", framesPerSecond);
    // Comes after both fields are read. At 24 frames a second, .04 seconds make .96 of a frame and
    // are refused, so the frame loop has at least one frame to mark as the last.
    fields.Expect(framesPerSecond > 0 && seconds * static_cast<float>(framesPerSecond) >= 1.f, "there is no frame");
    fields.Optional("music", music);
    fields.Optional("camera", camera);
    fields.Required("layers", layers);
}

}  // namespace bake
