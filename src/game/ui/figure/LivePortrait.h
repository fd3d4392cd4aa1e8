#pragma once

#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/UiImage.h"
#include "game/ui/figure/TamerStage.h"

namespace game {

/// Replaces the drawn portrait with a head shot of the tamer, taken anew whenever its look changes.
class LivePortrait final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// Where the camera stands, and the point it looks at, to take this figure's head within its bounds.
    struct Shot {
        Vec3 eye, look;
    };
    static Shot FrameHead(Entity& figure, const engine::Bounds& bounds);

private:
    /// A masked view beside the drawn portrait, for the head shot.
    void BuildView();
    bool Shoot();

    Ref<engine::UiImage> drawn;
    Ref<engine::RawImage> live;
    Ref<TamerStage> stage;
    std::string shownLook;
    double nextCheck = 0;
};

}  // namespace game
