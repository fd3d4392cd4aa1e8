#pragma once

namespace core {

/// The side that a fighter is on.
enum class Faction { Player, Wild };

}  // namespace core
