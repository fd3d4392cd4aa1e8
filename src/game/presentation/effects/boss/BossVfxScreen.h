#pragma once

#include "game/Prelude.h"

namespace engine {
class UiImage;
}

namespace game {

/// Washes the whole screen in a colour for a moment, on real time.
class BossVfxScreen final : public Component {
public:
    static BossVfxScreen& Instance();

    /// Replaces the flash in progress.
    void Begin(const Color& color, float peakAlpha, float seconds);

    void OnCreate() override;

private:
    Ref<engine::UiImage> image;
    RunningRoutine flash;
};

}  // namespace game
