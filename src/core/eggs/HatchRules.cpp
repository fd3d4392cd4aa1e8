/*
 * Works out hatching times by sliding from a stage's longest time to its shortest as the bond
 * grows.
 */
#include "core/eggs/HatchRules.h"

namespace core {
namespace {

using namespace std::chrono_literals;

struct HatchTimes {
    base::Ticks atNoBond;
    base::Ticks atFullBond;
};

HatchTimes TimesOf(FormStage stage, bool isGod) {
    if (isGod) return {24h, 12h};
    switch (stage) {
        case FormStage::Apex: return {4h, 2h};
        case FormStage::Resonance: return {8h, 6h};
        case FormStage::Ascended: return {12h, 8h};
        default: return {30min, 10min};
    }
}

}  // namespace

base::Ticks HatchRules::HatchDuration(FormStage highestUnlocked, bool isGod, int bondLevelAtFaint) {
    const auto [longest, shortest] = TimesOf(highestUnlocked, isGod);
    // The bond is clamped, so the result stays between the two times. At half the maximum bond an
    // Apex egg takes 4h - 2h / 2 = 3h.
    return longest - (longest - shortest) * std::clamp(bondLevelAtFaint, 0, MaxBondLevel) / MaxBondLevel;
}

}  // namespace core
