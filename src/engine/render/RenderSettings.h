#pragma once

namespace engine {

/// What the player may trade for speed.
struct RenderSettings {
    static RenderSettings& Current();

    /// The world is drawn at this share of the screen's size; the interface always at all of it.
    float renderScale = 1.f;
    /// In metres from the camera; 0 for no shadows.
    float shadowDistance = 50.f;
    bool smoothEdges = true;
};

}  // namespace engine
