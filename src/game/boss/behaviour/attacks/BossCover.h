#pragma once

#include <span>

#include "game/Prelude.h"

/// The stones that rise before a cataclysm, to hide behind.
namespace game::BossCover {

inline constexpr float CoverRadius = 1.25f, CoverHeight = 3.4f;

/// Walkable ground in the arena that is clear of the boss, of the players and of the stones already `placed`.
std::optional<Vec3> FindCoverSpot(std::span<const Vec3> placed, const Vec3& boss, const Vec3& center,
                                  float arenaRadius);
Entity& MakeCover(const Vec3& at);
/// Whether a stone stands between two points.
bool CoverBlocks(const Vec3& from, const Vec3& to, const Vec3& cover);

}  // namespace game::BossCover
