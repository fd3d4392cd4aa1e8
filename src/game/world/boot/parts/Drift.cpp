/*
 * Scatters a fixed number of flakes over a rectangle and moves them with the clock. OnStart gives
 * each flake its start, nearness and phase, and OnFrame works out its place afresh from those and
 * the real time. No position is carried from frame to frame, so a long frame or a resized
 * rectangle needs no correction.
 */
#include "game/world/boot/parts/Drift.h"

#include "engine/ui/kit/Widget.h"

namespace game {
namespace {

constexpr float FurthestSpeed = .45f;
constexpr float SwayReach = 36.f;
constexpr float ThinnestFlutter = .35f;
/// How far beyond the rectangle a flake goes before it comes in on the other side.
constexpr float Overscan = 1.1f;

}  // namespace

TIRVAST_COMPONENT(Drift);

void Drift::Describe(Fields& fields) {
    fields.Required("sprite", sprite);
    fields.Optional("color", color);
    fields.Optional("count", count);
    fields.Optional("sizes", sizes);
    fields.Optional("velocity", velocity);
    fields.Optional("spin", spin);
}

void Drift::OnStart() {
    // Seeded with the count, so the same count gives the same scatter every time.
    engine::RandomStream random(count);
    for (int made = 0; made < count; ++made) {
        // Squaring favours distant flakes: a draw of .5 becomes .25, which with the default sizes
        // makes a flake of 22.
        const float nearness = std::pow(random.Value(), 2.f);
        const float size = Lerp(sizes.x, sizes.y, nearness);
        const auto picture = engine::Widget(Owner()).AddPicture("Flake", engine::Sized(size, size), sprite);
        flakes.push_back({picture, {random.Value(), random.Value()}, nearness, random.Range(0.f, 2 * Pi)});
    }
}

void Drift::OnFrame() {
    const Vec2 area = engine::UiRect::Of(Owner()).Size() * Overscan;
    for (const Flake& flake : flakes) Place(flake, area, static_cast<float>(Time::Real()));
}

void Drift::Place(const Flake& flake, Vec2 area, float seconds) const {
    const float age = seconds * Lerp(FurthestSpeed, 1.f, flake.nearness);
    const float wave = std::sin(age * 1.7f + flake.phase);
    const Vec2 travelled = velocity * age + Vec2(SwayReach * std::sin(age + flake.phase), 0.f);
    // The fraction wraps a flake round to the other side. A start of .1 with a travel of -.3 gives
    // -.2, which wraps to .8 and lies .3 of the area past the centre.
    flake.image->Area().SetPosition((glm::fract(flake.start + travelled / area) - .5f) * area);
    flake.image->color = spin != 0.f ? color : color.WithAlpha(color.a * wave * wave);
    if (spin == 0.f) return;

    flake.image->Owner().SetLocalRotation(Euler(0.f, 0.f, spin * (age + flake.phase)));
    flake.image->Owner().SetLocalScale({Lerp(ThinnestFlutter, 1.f, std::abs(wave)), 1.f, 1.f});
}

}  // namespace game
