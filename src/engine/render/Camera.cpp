/*
 * Turns an entity's pose and a lens into views, and converts between the world and a picture's
 * pixels. Enabling a camera enters a plain pointer to it in the render scene's list, where Main
 * looks for the screen's camera; disabling takes it out. Conversions build a new view on each
 * call, so they follow a resized screen or target at once.
 */
#include "engine/render/Camera.h"

#include "engine/fields/Fields.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"

namespace engine {

TIRVAST_COMPONENT(Camera);

// Cameras are listed in the order they were enabled, so among several without a target the
// earliest wins.
Camera* Camera::Main() {
    const auto& cameras = Service<RenderScene>().cameras;
    const auto found = std::ranges::find_if(cameras, [](const Camera* camera) { return !camera->target; });
    return found == cameras.end() ? nullptr : *found;
}

void Camera::Render() {
    if (Graphics* graphics = Graphics::Current(); graphics && target) graphics->DrawToTarget(*this);
}

Pixels Camera::PixelSize() const {
    return target ? target->Size() : Screen::SizeInPixels();
}

View Camera::ViewAt(Pixels size) const {
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    // With a size of 5, a picture of 1600 by 800 pixels has an aspect of 2 and shows 20 by 10
    // units.
    const Vec2 half = Vec2(aspect, 1.f) * orthographicSize;
    const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                         : glm::perspectiveLH_NO(Radians(fieldOfView), aspect, nearPlane, farPlane);
    return {Owner().Position(), Owner().Rotation(), projection, size};
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    const View view = CurrentView();
    const Vec4 clip = view.worldToClip * Vec4(point, 1.f);
    // Under perspective, w is 0 for a point level with the eye; it lands in the picture's middle
    // rather than dividing by zero.
    const Vec2 unit = clip.w == 0.f ? Vec2(0.f) : Vec2(clip) / clip.w;
    return {(unit * .5f + .5f) * Vec2(view.size), glm::dot(point - view.position, view.forward)};
}

Vec3 Camera::ScreenToWorld(const Vec3& point) const {
    const View view = CurrentView();
    // Pixels from the picture's middle, times what one pixel spans at that depth.
    const Vec2 offset = (Vec2(point) - Vec2(view.size) * .5f) * view.PixelSizeAt(point.z);
    return view.position + view.right * offset.x + view.up * offset.y + view.forward * point.z;
}

Ray Camera::ScreenRay(const Vec2& point) const {
    const Vec3 origin = ScreenToWorld({point, nearPlane});
    // The planes must differ, or there would be no direction to normalize.
    return {origin, glm::normalize(ScreenToWorld({point, farPlane}) - origin)};
}

void Camera::Describe(Fields& fields) {
    fields.Optional("fieldOfView", fieldOfView);
    fields.Optional("orthographic", orthographic);
    fields.Optional("orthographicSize", orthographicSize);
    fields.Optional("nearPlane", nearPlane);
    fields.Optional("farPlane", farPlane);
    fields.Optional("layers", layers);
    fields.Optional("clear", clear);
    fields.Optional("background", background);
    fields.Optional("fog", fog);
    fields.Optional("shadows", shadows);
    fields.Optional("focus", focus);
    fields.Expect(nearPlane > 0.f && farPlane > nearPlane, "nearPlane must lie between 0 and farPlane");
}

void Camera::OnEnable() {
    Service<RenderScene>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Service<RenderScene>().cameras, this);
}

}  // namespace engine
