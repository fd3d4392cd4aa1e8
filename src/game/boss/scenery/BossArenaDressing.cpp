/*
 * Assembles the look of a boss arena and animates it by mode. OnCreate builds floor, stonework,
 * sigils, sky beam, crystals and gate lights, and starts the air last; if a main material is
 * missing it builds nothing. Each frame then takes the mode's row of targets from a table and
 * eases the shared glow values towards it, so that a change of mode fades in. A separate flare
 * value decays on top and briefly brightens floor, bands, sigils, crystals and beam.
 */
#include "game/boss/scenery/BossArenaDressing.h"

#include "engine/math/Noise.h"
#include "engine/render/resources/Material.h"
#include "game/boss/scenery/ArenaStonework.h"
#include "game/presentation/effects/boss/BossVfx.h"
#include "game/presentation/effects/boss/Telegraph.h"
#include "game/presentation/effects/toolkit/FxMesh.h"
#include "game/presentation/effects/toolkit/VfxMeshes.h"

namespace game {
namespace {

using BossVfx::Bright, engine::EaseShare, engine::Property::EmissionColor;

constexpr Vec3 CrystalScale{.55f, 1.25f, .55f};
// The sigils lie 1 cm above the floor, so the two surfaces do not flicker through each other.
constexpr float FloorLift = .045f, SigilLift = .055f;

std::shared_ptr<engine::Material> Material(const std::string& path) {
    return Assets::Find<engine::Material>(path);
}

struct Throb {
    // With only a middle given, swing and rate stay 0 and the value is steady.
    float middle, swing = 0.f, rate = 0.f;

    float Now() const { return middle + swing * std::sin(rate * static_cast<float>(Time::Now())); }
};

/// For each mode.
constexpr struct Mood {
    // OnFrame looks rows up by the mode's value, so the rows must stay in the order of the modes,
    // and a new mode needs a row of its own.
    Throb glow, crystal;
    float beam, sigil, sigilSpeed, mist, gateMist, moteOrbit;
} Moods[] = {{{.28f, .1f, .9f}, {.55f, .1f, 1.3f}, .065f, .18f, .6f, 1.8f, 1.2f, .06f},
             {{1.f, .12f, 2.2f}, {1.05f}, .16f, .65f, 1.4f, 3.2f, 4.5f, .22f},
             {{1.25f, .35f, 5.f}, {1.4f, .5f, 7.f}, .16f, .85f, 2.4f, 3.2f, 4.5f, .5f},
             {{.12f}, {.15f}, .05f, 0.f, .6f, 1.f, 0.f, .06f}};

/// The floor disc, with a chipped rim. Its picture keeps its size, unless the floor is wider than the picture's own
/// rim: then it is stretched just enough to keep that rim on the floor.
std::shared_ptr<engine::Mesh> FloorMesh(float radius) {
    constexpr std::uint32_t Segments = 72;
    constexpr float PictureRadius = 14.f, PictureRim = 13.9f;
    constexpr std::uint64_t ChipSeed = 1234;
    engine::RandomStream chips(ChipSeed);
    // A floor of 13.9 keeps the picture at 14. One of 20.9 stretches it to about 21.05, so that
    // its edge again falls at .9964 across the picture, just where 13.9 falls on 14.
    const float pictured = PictureRadius * std::max(radius / PictureRim, 1.f);
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->positions.push_back(Axis::Up * FloorLift);
    mesh->uvs.emplace_back(.5f);
    for (std::uint32_t segment = 0; segment < Segments; ++segment) {
        // Each rim point is pulled in by up to 4.5 %, the same way every time because the seed is
        // fixed.
        const Vec3 at = engine::DirectionOfYaw(360.f * segment / Segments) * radius * chips.Range(.955f, 1.f);
        mesh->positions.push_back(at + Axis::Up * FloorLift);
        mesh->uvs.push_back(Vec2(at.x, at.z) / (2.f * pictured) + .5f);
        // The remainder joins the last segment to the first rim point, since vertex 0 is the
        // centre.
        mesh->indices.insert(mesh->indices.end(), {0, 1 + (segment + 1) % Segments, 1 + segment});
    }
    mesh->normals.assign(mesh->positions.size(), Axis::Up);
    mesh->Changed();
    return mesh;
}

/// Lays one round picture over a flat mesh of this radius.
std::shared_ptr<engine::Mesh> Pictured(std::shared_ptr<engine::Mesh> mesh, float radius, float lift) {
    // Changes the given mesh itself. Positions from -radius to radius map to 0 to 1, and the old
    // heights are replaced by the lift.
    mesh->uvs.clear();
    for (Vec3& position : mesh->positions) {
        mesh->uvs.emplace_back(Vec2(position.x, position.z) / (2.f * radius) + .5f);
        position.y = lift;
    }
    mesh->normals.assign(mesh->positions.size(), Axis::Up);
    mesh->Changed();
    return mesh;
}

void SetTint(engine::Renderer& renderer, const Color& color, float alpha) {
    // Switches off what would be too faint to see, so that a mood with a sigil of 0 does not draw
    // it at all.
    renderer.SetEnabled(alpha > .005f);
    SetEffectTint(renderer, color.WithAlpha(Clamp01(alpha)));
}

}  // namespace

void BossArenaDressing::OnCreate() {
    const std::string theme = Volcano() ? "Volcano" : "Forest";
    const auto floorStuff = Material("Boss/Arena/ArenaFloor_" + theme),
               stoneStuff = Material("Boss/Arena/ArenaStone_" + theme),
               bandStuff = Material("Boss/Arena/ArenaRuneBand_" + theme),
               crystalStuff = Material("Boss/Arena/ArenaCrystal");
    // Checked before any part is made, so that there is nothing to take down again.
    if (!floorStuff || !stoneStuff || !bandStuff || !crystalStuff) {
        // A circle half made of nothing would look broken; none at all leaves a plain fight.
        Log::Warning("[BossArena] arena materials missing under Resources/Boss/Arena; the arena is built without them");
        return;
    }

    // With a radius of 13 the floor reaches 13.9, and even its deepest chip, at 13.27, lies
    // outside the fighting area.
    const float floorRadius = cfg.arenaRadius + .9f, sigilRadius = cfg.arenaRadius - 1.2f;
    // Lives only until the end of OnCreate, so what is needed later, such as the crystals' homes,
    // is copied out of it.
    const ArenaStonework stonework(cfg);
    floor = AddPart("Floor", FloorMesh(floorRadius), floorStuff);
    // AddPart turns shadows off; the stone alone turns them on again.
    AddPart("Stone", stonework.stone.ToMesh(), stoneStuff).castShadows = true;
    bands = AddPart("RuneBands", stonework.band.ToMesh(), bandStuff);
    innerSigil =
        AddPart("SigilInner", Pictured(Telegraph::DiscMesh(4.7f, 48), 4.7f, SigilLift), Material("Effects/rune"));
    outerSigil = AddPart("SigilOuter",
                         Pictured(Telegraph::RingMesh(.86f * sigilRadius, sigilRadius, 72), sigilRadius, SigilLift),
                         Material("Boss/Arena/ArenaSigil"));
    // Under the warnings.
    innerSigil->sortingOrder = outerSigil->sortingOrder = -1;
    skyBeam = AddPart("SkyBeam", VfxMeshes::Cylinder(), Material("Boss/Arena/ArenaBeam"));
    skyBeam->Owner().SetLocalPosition(Axis::Up * -.5f);
    skyBeam->Owner().SetLocalScale({4.2f, 30.f, 4.2f});

    crystalHome = stonework.crystalHome;
    const auto crystalMesh = ArenaStonework::CrystalMesh();
    // Makes one crystal for each home, so an index into one list fits the other.
    while (crystals.size() < crystalHome.size()) {
        crystals.emplace_back(AddPart("Crystal", crystalMesh, crystalStuff))
            ->overrides.Set(engine::Property::BaseColor, Bright(cfg.runeGlow, .25f).Scaled(.55f));
    }
    // One light for each gate stands in for the fires of its two braziers.
    for (const float gate : cfg.gateAngles) {
        engine::Light& fire = *fireLights.emplace_back(Owner().CreateChild("GateFireLight").Add<engine::Light>());
        fire.Owner().SetLocalPosition(engine::DirectionOfYaw(gate) * (cfg.arenaRadius + 3.1f) + Axis::Up * 2.4f);
        fire.color = cfg.accent;
        fire.range = 11.f;
    }
    air.emplace(Owner(), cfg, stonework.brazierTops);
}

engine::Renderer& BossArenaDressing::AddPart(std::string name, std::shared_ptr<engine::Mesh> mesh,
                                             std::shared_ptr<engine::Material> material) {
    auto& part = Owner().CreateChild(std::move(name)).Add<engine::MeshRenderer>(std::move(mesh), std::move(material));
    part.castShadows = false;
    return part;
}

Color BossArenaDressing::PhaseColor() const {
    return Volcano() ? Color{1.f, .78f, .35f} : Lerp(cfg.runeGlow, Color{1.f, .22f, .5f}, .5f);
}

void BossArenaDressing::OnFrame() {
    if (!Built()) return;
    const Mood& mood = Moods[mode];
    const float dt = Time::Delta(), ease = EaseShare(2.5f, dt);
    // The target itself throbs, and the value follows it with a slight lag.
    glow = Lerp(glow, mood.glow.Now(), ease);
    crystalGlow = Lerp(crystalGlow, mood.crystal.Now(), ease);
    phaseK = Lerp(phaseK, mode == Phase2 ? 1.f : 0.f, EaseShare(1.5f, dt));
    // Falls by 1.2 a second, so a flare of 1 is spent after about .83 s.
    flareK = std::max(0.f, flareK - 1.2f * dt);
    // When won, the extra beam holds its full .45 until the flare drops below .5 and then fades
    // with it. Otherwise the flare adds at most a quarter of itself.
    beamAlpha = Lerp(beamAlpha, mood.beam + (mode == Won ? .45f * Clamp01(2.f * flareK) : .25f * flareK), ease);

    const Color color = Lerp(cfg.runeGlow, PhaseColor(), phaseK);
    floor->overrides.Set(EmissionColor, color * (2.f * glow + 1.5f * flareK));
    bands->overrides.Set(EmissionColor, color * (2.6f * glow + 2.f * flareK));
    AnimateCrystals(color);
    for (int i = 0; engine::Light * fire : fireLights)
        fire->intensity = (Fighting() ? 1.65f : 1.25f) +
                          .35f * engine::PerlinNoise(3.1f * static_cast<float>(Time::Now()), 7.3f * i++);

    // Adds up turns instead of multiplying time by speed, so a mode with another speed carries on
    // from the present angle without a jump. The two sigils turn against each other.
    sigilTurn += mood.sigilSpeed * dt;
    innerSigil->Owner().SetYaw(7.f * sigilTurn);
    outerSigil->Owner().SetYaw(-3.f * sigilTurn);
    SetTint(*innerSigil, color, mood.sigil * (1.f + flareK));
    SetTint(*outerSigil, Bright(color, .2f), .9f * mood.sigil * (1.f + flareK));
    const Color beam = mode == Won ? Color{1.f, .85f, .4f} : Volcano() ? Color{1.f, .6f, .35f} : Color{.82f, .86f, 1.f};
    SetTint(*skyBeam, Lerp(beam, color, Fighting() ? .45f : 0.f), beamAlpha);
    // Called each frame because the mist rates come from here.
    air->Stir(mood.mist, mood.gateMist, mood.moteOrbit);
}

void BossArenaDressing::AnimateCrystals(const Color& glowColor) {
    const auto now = static_cast<float>(Time::Now());
    for (int i = 0; engine::Renderer * crystal : crystals) {
        crystal->overrides.Set(EmissionColor, Bright(glowColor, .08f) * (1.5f * crystalGlow + 2.5f * flareK));
        Entity& body = crystal->Owner();
        // The phase step of 1.7 keeps neighbouring crystals from bobbing in time. The index moves
        // on only in the yaw line below, after its last use as a place in crystalHome.
        body.SetLocalPosition(crystalHome[i] + Axis::Up * .18f * std::sin(1.1f * now + 1.7f * i));
        body.SetYaw(40.f * i++ + now * (Fighting() ? 60.f : 22.f));
        body.SetLocalScale(Lerp(body.LocalScale(), CrystalScale, EaseShare(4.f, Time::Delta())));
    }
    // The timer runs down first, whatever the mode. The test for no crystals must come before the
    // random pick, which needs at least one.
    if ((sparkleTimer -= Time::Delta()) > 0.f || mode == Won || crystals.empty()) return;
    // Emit does not thin its count, so the wait is lengthened instead: in a fight .12 s becomes .3
    // where FxScale is .4.
    sparkleTimer = (Fighting() ? .12f : .35f) / ArenaAir::FxScale();
    const Entity& crystal = crystals[Random().Range(0, static_cast<int>(crystals.size()))]->Owner();
    air->Emit(1, crystal.Position() + Random().InsideUnitSphere() * .4f, Bright(glowColor, .4f), .4f, .14f, 1.2f);
}

}  // namespace game
