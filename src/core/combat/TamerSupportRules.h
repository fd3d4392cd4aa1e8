#pragma once

#include "core/Loc.h"
#include "core/careers/CareerRules.h"
#include "core/combat/StatusSet.h"

namespace core {

/// The tamer's three support skills: Cheer and Guard for the partner, Hex for an enemy.
struct TamerSupportRules {
    static constexpr StatusPreset Cheer = {StatusKind::Cheer, 1.3, 1, 1.15, 12};
    static constexpr StatusPreset Guard = {StatusKind::Guard, 1, 0.6, 1, 10};
    static constexpr StatusPreset Hex = {StatusKind::Hex, 0.75, 1.3, 0.6, 10};
    static constexpr double CheerHealFraction = 0.12;
    /// Between two uses of a skill, in game time; a harmonist's perk shortens Cheer's and Guard's.
    static constexpr float CheerCooldown = 14, GuardCooldown = 20, HexCooldown = 18;

    /// The shortest time between two of Cheer and Guard in the long run: both as soon as they are ready, with the
    /// harmonist's best perk.
    static constexpr double FastestSupportSeconds() {
        const double factor = CareerRules::SupportCooldownFactor(CareerCatalog::MaxLevel);
        return 1 / (1 / (CheerCooldown * factor) + 1 / (GuardCooldown * factor));
    }

    static constexpr StatusPreset For(StatusKind kind) {
        return kind == StatusKind::Hex ? Hex : kind == StatusKind::Guard ? Guard : Cheer;
    }

    static std::string Label(StatusKind kind) {
        switch (kind) {
            case StatusKind::Guard: return Loc::T("ปราการ!", "Guard!");
            case StatusKind::Hex: return Loc::T("อ่อนแรง!", "Weakened!");
            default: return Loc::T("ฮึกเหิม!", "Fired up!");
        }
    }
};

}  // namespace core
