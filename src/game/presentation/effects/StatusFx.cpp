/*
 * Answers a status given to a fighter with a synthesized chime and a flat, turning ring at its
 * feet. The event subscription leads to Show, which claims an aura and plays the chime;
 * OnLateFrame then poses the auras in use and frees those whose fighter is gone, inactive or rid
 * of the status. A freed ring is hidden rather than destroyed, so that a later status can take it
 * over. The rings share one mesh and one material, and differ by the colour override that Pose
 * sets.
 */
#include "game/presentation/effects/StatusFx.h"

#include "engine/audio/Mixer.h"
#include "game/presentation/effects/toolkit/FxMesh.h"
#include "game/presentation/effects/toolkit/Synth.h"
#include "game/world/audio/GameAudio.h"

namespace game {
namespace {

constexpr float ChimeVolume = .55f;
constexpr float AppearSeconds = .25f, FadeSeconds = 1.5f;

struct Style {
    Color color;
    float degreesPerSecond;
    std::vector<float> notes;
    float secondsBetweenNotes, chimeSeconds;
};

// The kind's numeric value is the index, so the rows must keep the order of StatusKind, and a new
// kind needs a row of its own.
const Style& StyleOf(StatusKind kind) {
    static const Style styles[] = {
        {{1.f, .78f, .25f}, 70.f, {523.25f, 659.25f, 783.99f, 1046.5f}, .09f, .9f},  // Cheer
        {{.4f, .8f, 1.f}, 70.f, {392.f, 587.33f}, .16f, .8f},                        // Guard
        {{.72f, .35f, 1.f}, -70.f, {466.16f, 369.99f, 277.18f}, .12f, .75f},         // Hex
    };
    return styles[std::to_underlying(kind)];
}

// One struck note, `t` seconds after its onset and silent before it. The factor 200 * t fades it
// in over 5 ms, without which it would start with a click. The second partial lies just off the
// octave, which makes the tone shimmer.
float Bell(float hertz, float t) {
    if (t <= 0.f) return 0.f;
    const float tone = .6f * Synth::Sine(hertz * t) + .25f * Synth::Sine(2.01f * hertz * t);
    return std::exp(-7.f * t) * std::min(1.f, 200.f * t) * tone * .35f;
}

// Each note starts on a whole sample.
std::shared_ptr<engine::AudioClip> MakeChime(const Style& style) {
    const auto samples = static_cast<int>(std::ceil(style.chimeSeconds * Synth::SampleRate));
    std::vector<float> onsets;
    for (float index = 0.f; index < static_cast<float>(style.notes.size()); ++index)
        onsets.push_back(static_cast<float>(base::RoundToInt(index * style.secondsBetweenNotes * Synth::SampleRate)) /
                         Synth::SampleRate);
    // Notes ring over one another: .09 s after a note of Cheer starts, when the next one comes in,
    // it still has exp(-.63), about half, of its strength.
    return Synth::Render("Chime", samples, [&](float t, float) {
        float sum = 0.f;
        for (std::size_t note = 0; note < onsets.size(); ++note) sum += Bell(style.notes[note], t - onsets[note]);
        return sum;
    });
}

// A soft band with four brighter spots.
std::shared_ptr<engine::Mesh> MakeRing() {
    constexpr std::uint32_t Segments = 48;
    constexpr std::array Radii{.36f, .45f, .5f};
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetPath("StatusRing");
    for (std::uint32_t circle = 0; circle < Radii.size(); ++circle) {
        // The step runs to Segments inclusive: the last vertex of a circle repeats the first,
        // which closes the ring. A circle so has 49 vertices.
        for (std::uint32_t step = 0; step <= Segments; ++step) {
            const float yaw = 360.f * static_cast<float>(step) / Segments;
            // The cosine is at 1 or -1 at 0, 90, 180 and 270 degrees, and the even power makes
            // these four narrow peaks of 1 over a floor of .55.
            const float spots = .55f + .45f * std::pow(std::cos(engine::Radians(2.f * yaw)), 8.f);
            mesh->positions.push_back(engine::DirectionOfYaw(yaw) * Radii[circle]);
            // Only the middle circle is opaque, so the band fades out towards both edges.
            mesh->colors.push_back(Color::White.WithAlpha(circle == 1 ? spots : 0.f));
            // The outermost circle and the closing vertex have no quad beyond them.
            if (circle + 1 == Radii.size() || step == Segments) continue;
            // For circle 0 and step 0, `at` is 0 and `outer` 49, which gives the triangles 0, 49,
            // 1 and 1, 49, 50.
            const std::uint32_t at = circle * (Segments + 1) + step, outer = at + Segments + 1;
            mesh->indices.insert(mesh->indices.end(), {at, outer, at + 1, at + 1, outer, outer + 1});
        }
    }
    mesh->Changed();
    return mesh;
}

}  // namespace

TIRVAST_COMPONENT(StatusFx);

void StatusFx::Describe(Fields& fields) {
    fields.Required("ringMaterial", ringMaterial);
}

void StatusFx::OnCreate() {
    ringMesh = MakeRing();
}

void StatusFx::OnEnable() {
    applied = Combatant::AnyStatusApplied.Subscribe([this](Combatant& who, StatusKind kind) { Show(who, kind); });
}

void StatusFx::OnLateFrame() {
    for (Aura& aura : auras) {
        if (aura.who && !(aura.who->ActiveAndEnabled() && aura.who->HasStatus(aura.kind))) aura.who = nullptr;
        aura.ring->Owner().SetActive(aura.who != nullptr);
        if (aura.who) Pose(aura);
    }
}

void StatusFx::Show(Combatant& who, StatusKind kind) {
    Aura& aura = AuraFor(who, kind);
    // Keeps the slot's ring but renews the time, so a status given again swells in again.
    aura = {who, kind, aura.ring, Time::Now()};

    auto& chime = chimes[kind];
    if (!chime) chime = MakeChime(StyleOf(kind));
    Service<engine::Mixer>().PlayAt(chime, who.Position() + Axis::Up, ChimeVolume * GameAudio::SfxVolume());
}

// Looks first for the aura this fighter already has for the kind, so that a renewed status never
// gets a second ring, then for a free one, and only then adds one. The reference points into the
// vector and holds until the next aura is added.
StatusFx::Aura& StatusFx::AuraFor(const Combatant& who, StatusKind kind) {
    auto found = std::ranges::find_if(auras, [&](const Aura& aura) { return aura.who == &who && aura.kind == kind; });
    if (found == auras.end()) found = std::ranges::find_if(auras, [](const Aura& aura) { return !aura.who; });
    if (found != auras.end()) return *found;
    return auras.emplace_back(
        Aura{nullptr, kind, AddEffectMesh(Owner().CreateChild("StatusRing"), ringMesh, ringMaterial)});
}

void StatusFx::Pose(const Aura& aura) {
    const Style& style = StyleOf(aura.kind);
    // Each kind is a little higher and wider than the last, so that all three show at once.
    const auto layer = static_cast<float>(aura.kind);
    const auto now = static_cast<float>(Time::Now());
    // Falls from 1 to 0 in the first quarter of a second.
    const float fresh = 1.f - Clamp01(static_cast<float>(Time::Now() - aura.appliedAt) / AppearSeconds);
    // Stays at 1 until the last 1.5 seconds of the status, then falls to 0.
    const float left = Clamp01(aura.who->StatusRemaining(aura.kind) / FadeSeconds);

    // A new ring starts at .3 of its width; after .125 s, with `fresh` at .5, it has reached .825.
    // The sine adds a slow breathing of 6 percent.
    const float width =
        (1.25f + .22f * layer) * (1.f + .06f * std::sin(4.f * now + layer)) * (1.f - .7f * fresh * fresh);
    Entity& ring = aura.ring->Owner();
    ring.SetPosition(aura.who->Position() + Axis::Up * (.05f + .012f * layer));
    ring.SetYaw(now * style.degreesPerSecond);
    ring.SetLocalScale({width, 1.f, width});

    const float intensity = (1.f + 1.5f * fresh) * (.75f + .25f * std::sin(6.f * now)) * left;
    aura.ring->overrides.Set(engine::Property::BaseColor, style.color.Scaled(intensity).WithAlpha(left));
}

}  // namespace game
