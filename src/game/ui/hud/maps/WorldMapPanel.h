#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/RawImage.h"
#include "game/ui/hud/maps/MapCamera.h"

namespace game {

class ControlSwitcher;

/// The map of the whole land. A tap on it walks there.
class WorldMapPanel final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void Open();
    void Close() { window->SetActive(false); }
    /// What the map shows, once it has been opened.
    const MapArea& Area() const { return area; }

private:
    void WalkTo(Vec2 pixel);

    Ref<Entity> window, tamer;
    Ref<engine::RawImage> mapImage;
    Ref<engine::UiRect> playerMarker;
    Ref<engine::Button> openButton, closeButton;
    Ref<MapCamera> mapCamera;
    Ref<ControlSwitcher> control;

    MapArea area;
    std::shared_ptr<engine::RenderTexture> picture;
    Subscriptions clicks;
};

}  // namespace game
