#pragma once

#include "engine/ui/pointer/PointerEvent.h"
#include "game/ui/figure/TamerStage.h"

namespace game {

/// Shows the whole tamer, alive and in what it wears, in its own rectangle. A drag turns the figure.
class TamerPreview final : public Component, public engine::DragHandler {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnDrag(const engine::PointerEvent& pointer) override;

private:
    void FitPicture() const;
    void FrameCamera() const;

    Ref<TamerStage> stage;
    float yaw = -18.f;
    std::string shownLook;
    double nextCheck = 0;
};

}  // namespace game
