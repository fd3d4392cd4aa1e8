#pragma once

#include "game/Prelude.h"

namespace engine {
class Camera;
class CanvasGroup;
}  // namespace engine

namespace game {

/// Flies a camera along a keyed path, out of black and back into it, and lets a logo settle in near the end.
class TitleCinematic final : public Component {
public:
    struct Key {
        void Describe(Fields& fields);

        float time = 0.f;
        Vec3 position{}, lookAt{};
        float fov = 40.f;
    };

    void Describe(Fields& fields) override;
    void OnLateFrame() override;

    /// Past the last key, the last pose holds.
    void Begin();
    float Duration() const { return keys.empty() ? 0.f : keys.back().time; }
    bool Finished() const { return playing && time >= Duration(); }

    /// In the order of their times.
    std::vector<Key> keys;
    Ref<engine::Camera> cam;
    Ref<engine::CanvasGroup> fader, logoGroup;
    Ref<Entity> logo;
    float fadeInSeconds = 1.2f, logoIn = 11.8f, logoFull = 13.f, fadeOutStart = 14.3f;

private:
    void Apply();
    void Fly();
    void ShowLogo();

    bool playing = false;
    float time = 0.f;
};

}  // namespace game
