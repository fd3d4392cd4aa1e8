#pragma once

#include "engine/render/View.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/Entity.h"

namespace engine {

/// Looks along its entity's +z. While enabled it draws every frame, into its target or else onto the screen.
class Camera final : public Component {
public:
    static constexpr int Order = EngineOrder;

    /// `Sky` shows the background colour while the scene has no sky.
    enum class Clear { Sky, Color };

    /// The enabled camera that draws the screen, if any.
    static Camera* Main();

    /// Degrees from bottom to top.
    float fieldOfView = 60.f;
    bool orthographic = false;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5.f;
    float nearPlane = .3f, farPlane = 1000.f;
    LayerMask layers = AllLayers;
    Clear clear = Clear::Sky;
    Color background = Color::Black;
    /// Pictures in a target get no post-processing.
    std::shared_ptr<RenderTexture> target;
    bool fog = true, shadows = true;
    /// Materials with "_SeeThrough" thin out where they would hide this entity.
    Ref<Entity> focus;

    /// Draws into the target at once, also while disabled. Without a graphics device it does nothing.
    void Render();

    /// Of the target, or else of the screen.
    Pixels PixelSize() const;
    View CurrentView() const { return ViewAt(PixelSize()); }
    View ViewAt(Pixels size) const;

    /// Pixels from the bottom left corner; z is the distance ahead, negative behind the camera.
    Vec3 WorldToScreen(const Vec3& point) const;
    Vec3 ScreenToWorld(const Vec3& point) const;
    /// From the near plane through a pixel.
    Ray ScreenRay(const Vec2& point) const;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
