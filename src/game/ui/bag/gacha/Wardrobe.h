#pragma once

#include <string>

/// Putting on the outfits that the gacha gives.
namespace game::Wardrobe {

bool Wears(std::string_view costumeId);
/// Whether the scene has a model for it.
bool CanBeWorn(std::string_view costumeId);
/// Answers with a notice for the player.
std::string WearOrTakeOff(std::string_view costumeId);

}  // namespace game::Wardrobe
