#pragma once

#include <string>
#include <vector>

#include "base/Result.h"
#include "engine/math/Vectors.h"

/// What a player can see on the screen.
namespace test::Sight {

/// The texts of the interface and of the world, without their markup.
std::vector<std::string> Texts();

/// Where a tap reaches the entity of this name or path, or else the text that reads so, or else one that holds it.
base::Result<engine::Vec2> PointOf(std::string_view target);

}  // namespace test::Sight
