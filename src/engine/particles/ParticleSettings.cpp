#include "engine/particles/ParticleSettings.h"

#include "engine/fields/Fields.h"

namespace engine {

template <class T>
struct FieldCodec<Between<T>> {
    using Ends = std::array<T, 2>;

    static Value Write(const Between<T>& field, bool showing) {
        Ends ends{field.from, field.to};
        return FieldCodec<Ends>::Write(ends, showing);
    }

    static void Read(const Value& value, Between<T>& field, FieldReader& reader) {
        const auto* list = value.As<Value::List>();
        const bool range = list && list->size() == 2;
        reader.Read(range ? list->front() : value, field.from);
        field.to = field.from;
        if (range) reader.Read(list->back(), field.to);
    }
};

void ParticleSettings::Burst::Describe(Fields& fields) {
    fields.Optional("time", time);
    fields.Required("count", count);
}

void ParticleSettings::Noise::Describe(Fields& fields) {
    fields.Optional("strength", strength);
    fields.Optional("frequency", frequency);
    fields.Optional("scrollSpeed", scrollSpeed);
}

void ParticleSettings::Describe(Fields& fields) {
    fields.Optional("delay", delay);
    fields.Optional("duration", duration);
    fields.Expect(duration > 0.f, "the duration must be above zero");
    fields.Optional("loop", loop);
    fields.Optional("rate", rate);
    fields.Optional("rateOverDistance", rateOverDistance);
    fields.Optional("bursts", bursts);
    fields.Optional("maxParticles", maxParticles);
    fields.Optional("shape", shape);
    fields.Optional("localSpace", localSpace);

    fields.Optional("lifetime", lifetime);
    fields.Optional("speed", speed);
    fields.Optional("size", size);
    fields.Optional("color", color);
    fields.Optional("proportions", proportions);
    fields.Optional("roll", roll);
    fields.Optional("spin", spin);
    fields.Optional("tumble", tumble);
    fields.Optional("tumbleRate", tumbleRate);

    fields.Optional("gravity", gravity);
    fields.Optional("force", force);
    fields.Optional("drag", drag);
    fields.Optional("drift", drift);
    fields.Optional("orbit", orbit);
    fields.Optional("noise", noise);
    fields.Optional("colorOverLife", colorOverLife);
    fields.Optional("sizeOverLife", sizeOverLife);

    if (!fields.Loading()) return;
    std::optional<Vec2> fade, grow;
    fields.Optional("fade", fade);
    fields.Optional("grow", grow);
    if (fade) Fade(fade->x, fade->y);
    if (grow) sizeOverLife = Curve::Ease(grow->x, grow->y);
}

void ParticleSettings::Fade(float inUntil, float outFrom) {
    const float full = std::max(inUntil, .001f);
    const float waning = std::max(inUntil + .01f, std::min(outFrom, .99f));
    colorOverLife = {.alphas = {{0.f, 0.f}, {full, 1.f}, {waning, 1.f}, {1.f, 0.f}}};
}

}  // namespace engine
