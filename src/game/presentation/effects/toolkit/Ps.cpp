/*
 * Turns chained calls into the settings of one particle system that lives on a child entity. Calls
 * take effect at once and the last write to a setting wins, so order matters where two calls touch
 * the same one. The Ps is only a handle: the system stays with its entity when the handle goes.
 */
#include "game/presentation/effects/toolkit/Ps.h"

namespace game {
namespace {

using engine::ParticleSystem;
using Shape = engine::EmitterShape::Kind;

// Turns +z, the way a cone opens, to +y. It also lays a circle flat.
Quat Upwards() {
    return Euler(-90.f, 0.f, 0.f);
}

}  // namespace

Ps::Ps(Entity& parent, std::string name, VfxMaterial material)
    : system(parent.CreateChild(std::move(name)).Add<ParticleSystem>()) {
    system.material = VfxLibrary::Of(material);
    system.playOnEnable = settings.loop = false;
    system.StopEmitting();
    Duration(ShortestDuration).Max(64).Life(.6f).Size(.3f);
}

void Ps::PlayAll(const Entity& root) {
    for (auto* system : root.GetAllInChildren<ParticleSystem>(Search::All)) system->Play();
}

void Ps::StopAll(const Entity& root) {
    for (auto* system : root.GetAllInChildren<ParticleSystem>(Search::All)) system->StopEmitting();
}

Ps& Ps::At(float x, float y, float z) {
    system.Owner().SetLocalPosition({x, y, z});
    return *this;
}

// Bursts add up along the chain. Burst(.95, 20) lifts the duration to 1 s, and a burst of 100
// lifts the default limit of 64 to 104. Each burst is compared with the limit by itself, not with
// the sum.
Ps& Ps::Burst(float time, int count) {
    constexpr int Spare = 4;
    settings.bursts.push_back({time, count});
    if (settings.maxParticles < count) Max(count + Spare);
    return Duration(std::max(settings.duration, time + ShortestDuration));
}

Ps& Ps::Sphere(float radius, bool shellOnly) {
    return Set(settings.shape, {.kind = Shape::Sphere, .radius = radius, .thickness = shellOnly ? 0.f : 1.f});
}

Ps& Ps::Ahead(float degrees, float radius) {
    return Set(settings.shape, {.kind = Shape::Cone, .radius = radius, .angle = degrees});
}

Ps& Ps::Up(float degrees, float radius) {
    // The rotation has to come second, as Ahead replaces the whole shape.
    return Ahead(degrees, radius).Set(settings.shape.rotation, Upwards());
}

Ps& Ps::Flat(float radius, float thickness) {
    return Set(settings.shape,
               {.kind = Shape::Circle, .radius = radius, .thickness = thickness, .rotation = Upwards()});
}

Ps& Ps::Box(float x, float y, float z) {
    return Set(settings.shape, {.kind = Shape::Box, .scale = {x, y, z}});
}

Ps& Ps::FadeOut(float fadeIn, float outStart) {
    settings.Fade(fadeIn, outStart);
    return *this;
}

Ps& Ps::Ramp(const Color& young, const Color& grown, const Color& old) {
    constexpr float GrownAt = .45f;
    // Colour and alpha have separate keys at the same times, so each colour's own alpha drives the
    // fade.
    return Set(settings.colorOverLife,
               {{{0.f, young}, {GrownAt, grown}, {1.f, old}}, {{0.f, young.a}, {GrownAt, grown.a}, {1.f, old.a}}});
}

Ps& Ps::SizeOver(float from, float to) {
    // SizePop writes the same curve, so only the later of the two counts.
    return Set(settings.sizeOverLife, engine::Curve::Ease(from, to));
}

Ps& Ps::SizePop(float peakAt, float peak, float end) {
    return Set(settings.sizeOverLife, engine::Curve::Smooth({{0.f, 0.f}, {peakAt, peak}, {1.f, end}}));
}

Ps& Ps::Stretch(float length, float velocityScale) {
    // Replaces the whole look, including a mesh set before. The values follow the field order of
    // the look.
    return Set(system.look, {Mode::Stretched, length, velocityScale, nullptr});
}

Ps& Ps::UseMesh(std::shared_ptr<engine::Mesh> mesh) {
    return Set(system.look, {.mode = Mode::Mesh, .mesh = std::move(mesh)});
}

}  // namespace game
