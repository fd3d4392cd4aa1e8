#include "game/ui/hud/maps/MinimapFollow.h"

namespace game {
namespace {

constexpr float Height = 60.f, MinReach = 10.f, MaxReach = 40.f, ZoomStep = 6.f;
/// The picture is this many times as wide as what shows.
constexpr float Oversize = 2.f;
constexpr engine::Pixels PictureSize{384, 384};
/// The light changes, even for a tamer who stays.
constexpr double FreshSeconds = 30.;

}  // namespace

TIRVAST_COMPONENT(MinimapFollow);

void MinimapFollow::Describe(Fields& fields) {
    fields.Required("target", target);
    fields.Required("marker", marker);
    fields.Required("mapCamera", mapCamera);
    fields.Required("image", image);
    fields.Required("zoomIn", zoomIn);
    fields.Required("zoomOut", zoomOut);
    fields.Shown("reach", reach);
}

void MinimapFollow::OnCreate() {
    image->texture = picture = std::make_shared<engine::RenderTexture>(PictureSize);
    clicks += zoomIn->Clicked.Subscribe([this] { Zoom(-ZoomStep); });
    clicks += zoomOut->Clicked.Subscribe([this] { Zoom(ZoomStep); });
}

void MinimapFollow::Zoom(float delta) {
    reach = std::clamp(reach + delta, MinReach, MaxReach);
    staleAt = 0.;
}

void MinimapFollow::OnLateFrame() {
    const Rect whole{Vec2(0.f), Vec2(1.f)};
    if (Time::Real() >= staleAt || !whole.Contains(Window().min) || !whole.Contains(Window().max)) Redraw();
    image->uv = Window();
    marker->SetLocalRotation(Euler(0.f, 0.f, -target->Yaw()));
}

Rect MinimapFollow::Window() const {
    const Vec2 center = drawn.ShareOf(target->Position());
    return {center - reach / drawn.size, center + reach / drawn.size};
}

void MinimapFollow::Redraw() {
    const Vec3 at = target->Position();
    const float size = 2.f * reach * Oversize, pixel = size / PictureSize.x;
    // On whole pixels, so that one picture takes over from the last unnoticed.
    drawn = {glm::round(Vec2(at.x, at.z) / pixel) * pixel, size};
    mapCamera->Draw(drawn, at.y + Height, picture);
    staleAt = Time::Real() + FreshSeconds;
}

}  // namespace game
