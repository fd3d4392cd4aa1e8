/*
 * Finds places for cover stones, builds them and tells whether one shelters a point. FindCoverSpot
 * takes the stones placed so far, so a caller that wants several must add each result before
 * asking for the next. Distances are measured flat, so height plays no part.
 */
#include "game/boss/behaviour/attacks/BossCover.h"

#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/resources/Primitives.h"
#include "game/field/combat/Combatant.h"

namespace game::BossCover {
namespace {

using engine::Primitive;

constexpr int Tries = 24;
constexpr float Innermost = 4.5f, FromRim = 2.8f, LeastOutermost = 6.f, SampleRadius = 3.f;
constexpr float FromStones = 6.f, FromBoss = 4.5f, FromPlayers = 2.6f;
/// A little wider than the stone.
constexpr float ShelterRadius = 1.55f;

struct Piece {
    std::string_view name, material;
    Primitive shape;
    Vec3 position, scale;
};

constexpr Piece Pieces[] = {{"Stone",
                             "Boss/CoverStone",
                             Primitive::Cylinder,
                             {0.f, CoverHeight / 2.f, 0.f},
                             {2.f * CoverRadius, CoverHeight / 2.f, 2.f * CoverRadius}},
                            {"Cap", "Boss/CoverStone", Primitive::Sphere, {0.f, 3.6f, 0.f}, {1.9f, 1.1f, 1.9f}},
                            {"Strip", "Boss/CoverGlow", Primitive::Cube, {0.f, 1.87f, -1.1875f}, {.35f, 1.4f, .12f}}};

// A spot must be at least 6 from every placed stone, 4.5 from the boss and 2.6 from every fighter
// of the player faction.
bool IsClear(const Vec3& spot, std::span<const Vec3> placed, const Vec3& boss) {
    const auto nearStone = [&](const Vec3& stone) { return FlatDistance(stone, spot) < FromStones; };
    const auto nearPlayer = [&](const Combatant* fighter) {
        return fighter->faction == Faction::Player && FlatDistance(fighter->Position(), spot) < FromPlayers;
    };
    return FlatDistance(boss, spot) >= FromBoss && std::ranges::none_of(placed, nearStone) &&
           std::ranges::none_of(Combatant::All(), nearPlayer);
}

}  // namespace

std::optional<Vec3> FindCoverSpot(std::span<const Vec3> placed, const Vec3& boss, const Vec3& center,
                                  float arenaRadius) {
    for (int attempt = 0; attempt < Tries; ++attempt) {
        const Vec3 direction = engine::DirectionOfYaw(Random().Range(0.f, 360.f));
        // The square root favours the outer part, where there is more ground to cover. In an arena
        // of radius 13 the range is 4.5 to 10.2, and a draw of .25 gives 7.35 instead of 5.925.
        const float distance =
            Lerp(Innermost, std::max(arenaRadius - FromRim, LeastOutermost), std::sqrt(Random().Value()));
        const auto spot = engine::Navigation::Sample(center + direction * distance, SampleRadius);
        // Tests the sampled point, not the one drawn, because sampling may have moved it. After 24
        // failed tries the result is empty, which the caller has to handle.
        if (spot && IsClear(*spot, placed, boss)) return spot;
    }
    return {};
}

Entity& MakeCover(const Vec3& at) {
    Entity& cover = Entity::CreateHeld("BossCover");
    cover.SetPosition(at);
    for (const Piece& piece : Pieces) {
        Entity& part = cover.CreateChild(std::string(piece.name));
        part.SetLocalPosition(piece.position);
        part.SetLocalScale(piece.scale);
        part.Add<engine::MeshRenderer>(engine::MeshOf(piece.shape), Assets::Find<engine::Material>(piece.material));
    }
    auto& obstacle = cover.Add<engine::NavObstacle>();
    obstacle.radius = 1.35f;
    obstacle.height = 3.f;
    cover.Release();
    return cover;
}

bool CoverBlocks(const Vec3& from, const Vec3& to, const Vec3& cover) {
    const Vec3 way = Flat(to - from);
    // Points less than .1 apart count as unsheltered, which also keeps the division below from
    // dividing by zero.
    if (SquaredLength(way) < .01f) return false;
    // The share of the way at which the line passes closest to the stone: 0 is at from, 1 at to.
    // On a way of 10 with a stone 9 along and 1 to the side, it is .9 and the gap is 1, under
    // 1.55, so the stone blocks. One standing behind from gives a negative share and doesn't.
    const float along = glm::dot(Flat(cover - from), way) / SquaredLength(way);
    return along >= .02f && along <= 1.02f && FlatDistance(from + way * along, cover) < ShelterRadius;
}

}  // namespace game::BossCover
