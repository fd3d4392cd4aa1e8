#pragma once

#include "game/Prelude.h"

namespace game {

/// The wind: it veers slowly, and its gusts drift across the scene.
class WindField {
public:
    /// From 0 to 1. A scene without weather keeps the last scene's.
    static float Base() { return Service<WindField>().baseStrength; }
    static void SetBase(float strength) { Service<WindField>().baseStrength = Clamp01(strength); }

    /// Level, and of length 1.
    static Vec3 Direction();
    static float Strength(const Vec3& position);

private:
    float baseStrength = .25f;
};

}  // namespace game
