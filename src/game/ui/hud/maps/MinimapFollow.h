#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/RawImage.h"
#include "game/ui/hud/maps/MapCamera.h"

namespace game {

/// The small map round the tamer. It scrolls over a larger picture, which is taken anew only when its edge is near.
class MinimapFollow final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnLateFrame() override;

private:
    void Zoom(float delta);
    /// The part of the picture that is round the tamer.
    Rect Window() const;
    void Redraw();

    Ref<Entity> target, marker;
    Ref<MapCamera> mapCamera;
    Ref<engine::RawImage> image;
    Ref<engine::Button> zoomIn, zoomOut;

    /// Metres from the tamer to the rim.
    float reach = 28.f;
    std::shared_ptr<engine::RenderTexture> picture;
    MapArea drawn;
    double staleAt = 0.;
    Subscriptions clicks;
};

}  // namespace game
