/*
 * Builds the keeper's shrine out of primitive shapes and keeps it moving. OnCreate makes the dais,
 * pillars, sigil, crystals, light and name, and stores those that OnFrame animates. Each motion is
 * worked out from the game time alone, so it does not depend on the frame rate. The dungeon's
 * definition gives the glow colour and, through its scene, the kind of stone.
 */
#include "game/online/gate/KeeperShrine.h"

#include "engine/navigation/NavObstacle.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/resources/Primitives.h"

namespace game {
namespace {

using engine::Primitive;

constexpr float CrystalHeight = 1.9f, OrbitRadius = 1.1f;
constexpr float CrystalDegreesPerSecond = 40.f, SigilDegreesPerSecond = 35.f;
constexpr float CrystalEmission = .9f, CrystalWhitening = .25f;
/// The band of runes goes this many times round the dais, in this many rings.
constexpr Vec2 RuneRepeats{4.f, 3.f};
// Half of the dais's scale of 5.2 in BuildStonework; the two should change together.
constexpr float DaisRadius = 2.6f;
constexpr Vec3 OnCorner{45.f, 0.f, 45.f}, Tilted{30.f, 0.f, 30.f};

// Relative to the parent, with the angles in degrees.
struct Pose {
    Vec3 position, euler, scale;
};

Entity& AddPart(Entity& parent, std::string name, Primitive shape, std::string_view material, const Pose& pose) {
    Entity& part = parent.CreateChild(std::move(name));
    part.SetLocalPosition(pose.position);
    part.SetLocalRotation(Euler(pose.euler.x, pose.euler.y, pose.euler.z));
    part.SetLocalScale(pose.scale);
    part.Add<engine::MeshRenderer>(engine::MeshOf(shape),
                                   Assets::Find<engine::Material>(fmt::format("Boss/Arena/{}", material)))
        .castShadows = false;
    return part;
}

Entity& AddCrystal(Entity& parent, std::string name, const Color& glow, const Pose& pose) {
    Entity& part = AddPart(parent, std::move(name), Primitive::Cube, "ArenaCrystal", pose);
    auto& overrides = part.Get<engine::MeshRenderer>()->overrides;
    // A quarter of the way to white: a glow channel of .2 becomes .4. Set as an override on the
    // renderer, so crystals of different dungeons can share one material.
    overrides.Set(engine::Property::BaseColor, Lerp(glow, Color::White, CrystalWhitening));
    overrides.Set(engine::Property::EmissionColor, glow * CrystalEmission);
    return part;
}

}  // namespace

void KeeperShrine::OnCreate() {
    BuildStonework();
    BuildCrystals();
    // Keeps walkers off the dais. The gate's arrival point, 4 ahead of the keeper, lies outside
    // this radius.
    Owner().Add<engine::NavObstacle>().radius = DaisRadius;

    glowLight = Owner().CreateChild("Glow").Add<engine::Light>();
    glowLight->Owner().SetLocalPosition({0.f, 2.4f, -.8f});
    glowLight->color = def.glow;
    glowLight->range = 9.f;

    nameMesh = Owner().CreateChild("Name").Add<engine::TextMesh>();
    nameMesh->Owner().SetLocalPosition({0.f, 3.7f, 0.f});
    nameMesh->characterSize = .09f;
    nameMesh->fontSize = 48.f;
    nameMesh->color = {1.f, .9f, .6f};
    nameMesh->outline = {Color::Black.WithAlpha(.9f), 4.f};
}

void KeeperShrine::OnFrame() {
    const auto t = static_cast<float>(Time::Now());
    // One lap takes about 4.8 s (2π / 1.3). At t = 0 the offset is 1.1 along x, and the two small
    // crystals, one adding it and one subtracting it, stay on opposite sides.
    const Vec3 orbit = OrbitRadius * Vec3(std::cos(1.3f * t), 0.f, std::sin(1.3f * t));
    // Bobs between 1.78 and 2.02.
    crystal->SetLocalPosition(Axis::Up * (CrystalHeight + .12f * std::sin(1.4f * t)));
    crystal->SetLocalRotation(Euler(0.f, 45.f + CrystalDegreesPerSecond * t, 0.f));
    orbitA->SetLocalPosition(Axis::Up * (CrystalHeight + .2f * std::sin(2.1f * t)) + orbit);
    orbitB->SetLocalPosition(Axis::Up * (2.1f + .2f * std::sin(1.7f * t)) - orbit);
    // Turns about the quad's own normal, so the sigil spins like a wheel, once in about 10.3 s.
    sigil->SetLocalRotation(Euler(0.f, 0.f, SigilDegreesPerSecond * t));
    // Pulses between 1.5 and 2.5.
    glowLight->intensity = 2.f + .5f * std::sin(2.3f * t);
    // Set every frame, so the name follows a change of language.
    nameMesh->SetText(Loc::T("ผู้เฝ้าประตูมิติ", "Rift Keeper"));
    if (const engine::Camera* camera = engine::Camera::Main())
        nameMesh->Owner().SetRotation(camera->Owner().Rotation());
}

void KeeperShrine::BuildStonework() {
    // Any scene without "Volcano" in its name gets the forest stone.
    const std::string land = def.originScene.contains("Volcano") ? "Volcano" : "Forest", stone = "ArenaStone_" + land;
    AddPart(Owner(), "Dais", Primitive::Cylinder, stone, {{0, .12f, 0}, {}, {5.2f, .12f, 5.2f}});
    AddPart(Owner(), "DaisTop", Primitive::Cylinder, "ArenaRuneBand_" + land, {{0, .27f, 0}, {}, {4.2f, .05f, 4.2f}})
        .Get<engine::MeshRenderer>()
        ->overrides.SetTextureScaleOffset(RuneRepeats, {});
    for (const int i : {0, 1}) {
        // Mirrors the pair: Pillar0 stands at x = -2.3 with a tilt of 4 degrees, Pillar1 at 2.3
        // with -4.
        const float side = i == 0 ? -1.f : 1.f;
        AddPart(Owner(), fmt::format("Pillar{}", i), Primitive::Cube, stone,
                {{2.3f * side, 1.7f, -2.2f}, {0, 0, -4 * side}, {.55f, 3.4f, .55f}});
        // The pillar's top is at about 3.4 (1.7 + half of 3.4), so the cap sits just above it.
        AddCrystal(Owner(), fmt::format("Cap{}", i), def.glow, {{2.3f * side, 3.55f, -2.2f}, OnCorner, Vec3(.5f)});
    }
    Entity& rift = Owner().CreateChild("Rift");
    rift.SetLocalPosition({0.f, 2.6f, -2.2f});
    sigil = AddPart(rift, "Sigil", Primitive::Quad, "ArenaSigil", {{}, {}, {3.6f, 3.6f, 1}});
    // A quad shows on one side only, so a second one faces backwards. As a child of the sigil it
    // turns with it and takes on its size, hence the scale of 1.
    AddPart(*sigil, "SigilBack", Primitive::Quad, "ArenaSigil", {{}, {0, 180, 0}, Vec3(1.f)});
    // Runs after both faces exist, so that the back is tinted as well.
    for (auto* face : sigil->GetAllInChildren<engine::MeshRenderer>())
        face->overrides.Set(engine::Property::TintColor, def.glow);
}

void KeeperShrine::BuildCrystals() {
    // No position is given here or for the orbiting pair, because OnFrame sets it every frame.
    crystal = AddCrystal(Owner(), "KeeperCrystal", def.glow, {{}, {}, {.6f, 1.4f, .6f}});
    // A child of the crystal, so it bobs and turns along. The parent's scale applies to it too:
    // its offset of .7 becomes .98 (.7 × 1.4).
    AddCrystal(*crystal, "KeeperTip", def.glow, {{0, .7f, 0}, OnCorner, Vec3(.75f)});
    orbitA = AddCrystal(Owner(), "OrbitA", def.glow, {{}, Tilted, Vec3(.25f)});
    orbitB = AddCrystal(Owner(), "OrbitB", def.glow, {{}, Tilted, Vec3(.2f)});
}

}  // namespace game
