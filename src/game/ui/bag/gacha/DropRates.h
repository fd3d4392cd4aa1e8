#pragma once

#include "core/gacha/GachaRules.h"

namespace game {

/// A banner's odds and rules, for the player to read.
std::string DropRates(const core::GachaBanner& banner);

}  // namespace game
