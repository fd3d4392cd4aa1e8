#pragma once

#include "engine/platform/Window.h"

namespace game {

/// This device's display settings and master volume. A change takes effect at once, and reaches the disk with the next
/// flush of the preferences.
struct GameSettings {
    /// 0 or less is unlimited.
    static int Fps();
    static void SetFps(int fps);
    static float RenderScale();
    static void SetRenderScale(float scale);
    /// In metres; 0 is off.
    static float ShadowDistance();
    static void SetShadowDistance(float distance);
    static bool Vsync();
    static void SetVsync(bool on);
    static engine::WindowMode WindowMode();
    static void SetWindowMode(engine::WindowMode mode);
    static engine::Resolution Resolution();
    static void SetResolution(engine::Resolution size);
    static float Master();
    static void SetMaster(float volume);

    static void ApplyOnStart();
    /// Also resets the UI size and the chat display. The volume and the window stay as they are.
    static void ResetDisplay();
};

}  // namespace game
