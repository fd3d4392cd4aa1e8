#pragma once

#include <string>
#include <vector>

namespace game {

/// Advice about a destination, in the current language. There is always some.
std::vector<std::string> TravelTips(std::string_view scene);

}  // namespace game
