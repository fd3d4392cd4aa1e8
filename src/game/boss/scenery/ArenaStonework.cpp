/*
 * Gathers an arena's masonry into two mesh builders, one for plain stone and one for the rune
 * bands, so that each can be drawn as a single part. The constructor does all the work: columns,
 * then gates, then debris, placed by yaw and distance round the origin. On the way it notes where
 * crystals are to float and where brazier flames sit. The random numbers come from fixed seeds, so
 * adding, dropping or reordering a draw changes what follows it in the same stage.
 */
#include "game/boss/scenery/ArenaStonework.h"

#include "game/presentation/effects/toolkit/VfxMeshes.h"

namespace game {
namespace {

using engine::DirectionOfYaw, engine::RandomStream;

constexpr int ColumnSeed = 77, GateSeed = 5, DebrisSeed = 99;
constexpr float RingOutside = 1.5f, ShaftR0 = .62f, ShaftR1 = .55f;

float AngleApart(float a, float b) {
    return std::abs(engine::DeltaAngle(a, b));
}

Quat Facing(float yaw) {
    return Euler(0.f, yaw, 0.f);
}

float ShaftRadius(float height) {
    // Shafts thin evenly over 7 m and no further. A stump 2.1 m high ends at .599, as thick as a
    // tall shaft would be there.
    return Lerp(ShaftR0, ShaftR1, Clamp01(height / 7.f));
}

Vec3 Up(float metres) {
    return Axis::Up * metres;
}

}  // namespace

ArenaStonework::ArenaStonework(const BossArenaConfig& cfg) : cfg(cfg) {
    random = RandomStream(ColumnSeed);
    // A radius of 13 gives 14 columns and one of 18 gives 19; the clamp holds very small and very
    // large arenas to 14 and 24.
    const int columns = std::clamp(base::RoundToInt(cfg.arenaRadius * 14 / 13), 14, 24);
    for (int index = 0; index < columns; ++index) {
        // A column too near a gate is left out but still uses up its index, so the others keep
        // their places and heights.
        if (const float angle = 360.f * index / columns; NearestGate(angle) >= 20.f) AddColumn(index, angle);
    }
    // Each stage starts its own stream, so a change in the columns does not shift the gates or the
    // debris.
    random = RandomStream(GateSeed);
    for (const float angle : cfg.gateAngles) AddGate(angle);
    random = RandomStream(DebrisSeed);
    AddDebris();
}

std::shared_ptr<engine::Mesh> ArenaStonework::CrystalMesh() {
    // The waist sits at .08 instead of 0, which makes the lower point longer: .58 against .42.
    // Side 6 is side 0 again and closes the ring.
    const auto waist = [](int side) { return DirectionOfYaw(60.f * side) * .5f + Up(.08f); };
    MeshBuild crystal;
    for (int side = 0; side < 6; ++side) {
        crystal.Tri(Up(.5f), waist(side), waist(side + 1));
        // The corners run the other way round than above, so that the lower faces look outwards
        // too.
        crystal.Tri(Up(-.5f), waist(side + 1), waist(side));
    }
    return crystal.ToMesh();
}

float ArenaStonework::NearestGate(float angle) const {
    // The widest possible angle, which stands if there are no gates, so nothing is then left out.
    float nearest = 180.f;
    for (const float gate : cfg.gateAngles) nearest = std::min(nearest, AngleApart(gate, angle));
    return nearest;
}

Quat ArenaStonework::Tumbled() {
    // The braces fix the order of the three draws; as separate arguments they could be drawn in
    // any order, and the rubble would differ between compilers.
    return Euler(Vec3{20.f * random.Value(), 360.f * random.Value(), 20.f * random.Value()});
}

void ArenaStonework::AddColumn(int index, float angle) {
    const Vec3 at = DirectionOfYaw(angle) * (cfg.arenaRadius + RingOutside), foot = at + Up(.9f);
    const Quat facing = Facing(angle + 180.f);
    const bool broken = AngleApart(angle, cfg.fightYaw + 180.f) < 80.f;
    // Whole columns cycle through 6.2, 7 and 7.8 m.
    const float height = broken ? random.Range(1.4f, 2.8f) : 6.2f + .8f * (index % 3);
    stone.Box(at + Up(.15f), facing, {2.1f, .9f, 2.1f});
    stone.Box(at + Up(.75f), facing, {1.75f, .32f, 1.75f});

    std::vector<float> jag(broken ? MeshBuild::PrismSides : 0);
    // Shifts the rim by -.315 to .585 m. For a whole column jag is empty, so nothing is drawn from
    // the stream.
    std::ranges::generate(jag, [this] { return (random.Value() - .35f) * .9f; });
    stone.Add({.base = foot,
               .bottomRadius = ShaftR0,
               .topRadius = ShaftRadius(height),
               .height = height,
               .yaw = angle + 22.5f,
               .jag = jag});
    // A 2 m stump wears its band at 1.1 m, a whole column at the limit of 2.3. The extra .025
    // lifts the band clear of the shaft's surface.
    const float bandHeight = std::min(.55f * height, 2.3f), bandRadius = ShaftRadius(bandHeight) + .025f;
    band.Add({foot + Up(bandHeight), bandRadius, bandRadius, .55f, angle + 22.5f});
    if (broken) return AddFallenDrum(at, angle);

    // The shaft ends at height + .9, where this slab begins; the next lies on it from height +
    // 1.3.
    stone.Box(at + Up(height + 1.1f), facing, {1.5f, .4f, 1.5f});
    stone.Box(at + Up(height + 1.45f), facing, {1.85f, .3f, 1.85f});
    crystalHome.push_back(at + Up(height + 2.9f));
}

void ArenaStonework::AddFallenDrum(const Vec3& column, float angle) {
    constexpr float Length = 2.6f;
    const float turned = angle + random.Range(-25.f, 25.f);
    const Vec3 middle = DirectionOfYaw(angle) * (cfg.arenaRadius + 4.2f) + DirectionOfYaw(turned) * .6f + Up(.527f);
    const Quat lying = Euler(90.f, turned - 90.f, 0.f);
    // Starting half a length back along the drum's own axis centres it on the middle.
    stone.Add({middle - lying * Up(Length / 2), ShaftR0, ShaftR1, Length, 0.f, lying});

    for (int attempt = 0; attempt < 4; ++attempt) {
        const Vec3 direction = DirectionOfYaw(360.f * random.Value()),
                   at = column + direction * random.Range(1.3f, 2.4f);
        // Keeps chunks off the fighting floor. A rejected one is not replaced, so a drum has
        // between none and four.
        if (glm::length(at) < cfg.arenaRadius + .6f) continue;
        const float size = random.Range(.35f, .8f);
        stone.Box(at + Up(.05f * size), Tumbled(), Vec3(1.4f, 1.f, 1.1f) * size);
    }
}

void ArenaStonework::AddGate(float angle) {
    constexpr float HalfWidth = 17.5f, PostHeight = 8.2f;
    const float distance = cfg.arenaRadius + RingOutside;
    const Vec3 middle = DirectionOfYaw(angle) * distance;
    for (const float side : {angle - HalfWidth, angle + HalfWidth}) {
        const Vec3 post = DirectionOfYaw(side) * distance;
        const Quat facing = Facing(side + 180.f);
        stone.Box(post + Up(.25f), facing, {2.f, 1.1f, 2.f});
        stone.Box(post + Up(PostHeight / 2 + .8f), facing, {1.3f, PostHeight, 1.3f});
        band.Box(post + Up(2.6f), facing, {1.36f, .6f, 1.36f});

        const Vec3 brazier = post + Normalized(post - middle) * 1.9f + DirectionOfYaw(angle) * 1.4f;
        stone.Add({brazier, .42f, .32f, 1.1f});
        stone.Add({brazier + Up(1.1f), .38f, .78f, .42f});
        // Just below the bowl's rim, which is at 1.52.
        brazierTops.push_back(brazier + Up(1.5f));
    }
    // The posts stand on a circle, so the lintel spans their chord: for a radius of 13 it is 2 *
    // 14.5 * sin 17.5°, about 8.7 m. The cosine below draws its middle in from the arc to that
    // chord, 13.8 m out.
    const float span = 2.f * distance * std::sin(engine::Radians(HalfWidth));
    const Vec3 lintel = middle * std::cos(engine::Radians(HalfWidth)) + Up(9.45f);
    stone.Box(lintel, Facing(angle), {span + 1.9f, .9f, 1.5f});
    stone.Box(lintel + Up(.65f), Facing(angle), {span + 2.4f, .4f, 1.8f});
    band.Box(lintel - Up(.05f), Facing(angle), {1.1f, 1.05f, 1.56f});
}

void ArenaStonework::AddDebris() {
    // The limit on attempts ends the loop even if gates take up most of the circle; there may then
    // be fewer than 16 pieces.
    for (int attempt = 0, placed = 0; attempt < 80 && placed < 16; ++attempt) {
        const float angle = 360.f * random.Value();
        if (NearestGate(angle) < 28.f) continue;
        const Vec3 at = DirectionOfYaw(angle) * (cfg.arenaRadius + random.Range(3.f, 7.5f));
        const float size = random.Range(.3f, 1.f);
        if (placed++ % 2 == 0) {
            stone.Box(at + Up(.2f * size), Tumbled(), Vec3(1.6f, 1.f, 1.2f) * size);
        } else {
            stone.AddMesh(*VfxMeshes::Rock(), at + Up(.25f * size), Tumbled(), Vec3(1.8f, 1.3f, 1.5f) * size);
        }
    }
}

}  // namespace game
