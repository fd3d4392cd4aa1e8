#pragma once

#include <vector>

#include "engine/platform/Window.h"

namespace engine {

/// The display settings that a player may choose. Without a window they are only kept.
class Display {
public:
    static Display& Current();

    /// Opens the window as the player last had it: until they choose, borderless over the whole screen.
    void Attach(Window& shown);

    /// What the screen can show, once for each refresh rate.
    std::vector<Resolution> Modes() const;

    /// Is remembered for the next run.
    void SetResolution(Resolution size, WindowMode mode);
    WindowMode Mode() const;
    /// A borderless window always covers the screen, so there a lower resolution draws the world at this share of it.
    float WorldScale() const;

    void SetVerticalSync(bool on);
    bool VerticalSync() const { return verticalSync; }

    /// Keeps the screen from dimming and locking.
    void KeepAwake();

private:
    Window* window = nullptr;
    bool verticalSync = false;
};

}  // namespace engine
