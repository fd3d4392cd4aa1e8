#pragma once

namespace game {

enum class AutoMode { Manual, SemiAuto, FullAuto };

/// How much of a fight runs by itself. It is not saved.
struct BattleSettings {
    static inline AutoMode Mode = AutoMode::SemiAuto;

    static void ResetStatics() { Mode = AutoMode::SemiAuto; }
    static AutoMode Cycle() { return Mode = static_cast<AutoMode>((static_cast<int>(Mode) + 1) % 3); }
};

}  // namespace game
