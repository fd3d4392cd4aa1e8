/*
 * Films a copy of the tamer with a camera of its own and shows the picture in the component's
 * rectangle. The stage is an entity apart from this one, so enabling, disabling and destroying are
 * passed on to it by hand. Each late frame turns the holder and fits the picture; at intervals it
 * also compares look keys, and a changed key brings a new copy and then a new camera position.
 */
#include "game/ui/figure/TamerPreview.h"

#include "engine/ui/graphics/RawImage.h"

namespace game {
namespace {

constexpr TamerStage::Setup Stage{.name = "TamerPreview",
                                  .position = {0.f, -1000.f, 0.f},
                                  .pictureSize = {416, 1010},
                                  .fieldOfView = 22.f,
                                  .nearPlane = .1f,
                                  .farPlane = 30.f,
                                  .lampRange = 8.f,
                                  .lamps = {{{{-1.4f, 2.6f, 2.6f}, 2.6f, {1.f, .95f, .86f}},
                                             {{1.8f, 1.6f, 2.2f}, 1.3f, {.8f, .88f, 1.f}},
                                             {{0.f, 2.4f, -2.2f}, 1.6f, {1.f, .9f, .75f}}}}};
/// Shares of the picture's height.
constexpr float FeetMargin = .035f, HeadMargin = .06f;
constexpr float LeastHeight = .5f;
/// Smooths the edges for less than multisampling costs.
constexpr float Oversampling = 2.f;
constexpr float DegreesPerPixel = -.45f;
constexpr double CheckSeconds = .3;

}  // namespace

void TamerPreview::OnCreate() {
    stage = TamerStage::Create(Stage);
    Owner().Add<engine::RawImage>();
}

void TamerPreview::OnEnable() {
    stage->Owner().SetActive(true);
    shownLook.clear();
    // Lets the next late frame check the look at once, instead of up to .3 seconds later.
    nextCheck = 0;
}

void TamerPreview::OnLateFrame() {
    stage->holder->SetYaw(yaw);
    FitPicture();
    if (Time::Real() < nextCheck) return;
    nextCheck = Time::Real() + CheckSeconds;
    const std::string look = TamerStage::LookKey();
    // The exchange stores the new key and returns the former one. An unchanged look therefore
    // costs no copy, and the camera moves only after a copy was made.
    if (std::exchange(shownLook, look) != look && stage->CopyTamer()) FrameCamera();
}

void TamerPreview::OnDisable() {
    if (stage) stage->Owner().SetActive(false);
}

void TamerPreview::OnDestroy() {
    if (stage) stage->Owner().Destroy();
}

void TamerPreview::OnDrag(const engine::PointerEvent& pointer) {
    yaw += pointer.delta.x * DegreesPerPixel;
}

// It is filmed every frame, so its size follows the screen's.
void TamerPreview::FitPicture() const {
    const Vec2 shown = engine::UiRect::Of(Owner()).OnScreen().Size();
    // A rectangle of 300 by 600 on the screen asks for 600 by 1200 and gets 416 by 1010. The lower
    // bound keeps a collapsed rectangle from asking for a texture without pixels.
    const auto size = glm::clamp(engine::Pixels(shown * Oversampling), engine::Pixels(1), Stage.pictureSize);
    auto& picture = stage->cam->target;
    if (picture->Size() != size) picture = std::make_shared<engine::RenderTexture>(size);
    Owner().Get<engine::RawImage>()->texture = picture;
}

void TamerPreview::FrameCamera() const {
    const engine::Bounds figure = stage->MeshBounds();
    if (figure.Empty()) return;
    // The margins take .095 of the height, so a figure 1.81 high gets a view 2 high.
    const float height = std::max(figure.Size().y, LeastHeight) / (1.f - FeetMargin - HeadMargin);
    // At this distance the height just fills the field of view. Half the figure's depth is added
    // so that its front, not its middle, is measured.
    const float distance = figure.Size().z / 2 + height / 2 / std::tan(engine::Radians(Stage.fieldOfView / 2));
    // Puts the feet .035 of the height above the lower edge. With feet at 0 and a height of 2, the
    // middle is at .93 and the edge at -.07.
    const Vec3 middle{Stage.position.x, figure.min.y + height * (.5f - FeetMargin), Stage.position.z};
    stage->cam->Owner().SetPosition(middle + Axis::Forward * distance);
    stage->cam->Owner().LookAt(middle);
}

}  // namespace game
