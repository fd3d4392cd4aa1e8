/*
 * Each late frame advances the tracking of the listed virtual cameras, takes the one with the
 * highest priority, and puts its shot, or a blend towards it, on the owner and its `Camera`.
 * `SwitchTo` starts a blend from the shot last shown, `Blended` advances and ends it, and `Show`
 * records the result for the next switch to start from.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/fields/Fields.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

CameraShot Mix(const CameraShot& from, const CameraShot& to, float share) {
    // Angle by angle, which keeps the horizon level on the way.
    const Vec3 a = EulerAngles(from.rotation), b = EulerAngles(to.rotation);
    return {
        .position = Lerp(from.position, to.position, share),
        .rotation = Euler(LerpAngle(a.x, b.x, share), LerpAngle(a.y, b.y, share), LerpAngle(a.z, b.z, share)),
        .lens = {Lerp(from.lens.fieldOfView, to.lens.fieldOfView, share),
                 Lerp(from.lens.nearPlane, to.lens.nearPlane, share),
                 Lerp(from.lens.farPlane, to.lens.farPlane, share)},
    };
}

}  // namespace

TIRVAST_COMPONENT(CameraBrain);

void CameraBrain::Describe(Fields& fields) {
    fields.Optional("defaultBlendSeconds", defaultBlendSeconds);
    fields.Shown("live", live);
}

// With `live` and `shown` empty, the next frame switches without a blend, and that switch also
// drops a blend left from before. Clearing `tracked` makes followers land on their targets instead
// of gliding there.
void CameraBrain::OnEnable() {
    live = nullptr;
    shown.reset();
    for (VirtualCamera* camera : Service<VirtualCamera::Roster>().cameras) camera->tracked.reset();
}

void CameraBrain::OnLateFrame() {
    const auto& cameras = Service<VirtualCamera::Roster>().cameras;
    if (cameras.empty()) return;
    const float seconds = std::min(Time::RealDelta(), Time::LongestStep);
    // All of them track, not just the live one, so a camera being left or newly chosen is up to
    // date when its shot is taken.
    for (VirtualCamera* camera : cameras) camera->Track(seconds);

    // `max` returns the first of equals, and the roster has the newest first.
    VirtualCamera* best = std::ranges::max(cameras, {}, &VirtualCamera::priority);
    if (best != live) SwitchTo(*best);
    Show(blend ? Blended(best->Shot(), seconds) : best->Shot());
}

void CameraBrain::SwitchTo(VirtualCamera& next) {
    // A blend that is interrupted goes on from the picture as it is.
    const Ref<VirtualCamera> source = blend ? nullptr : live;
    blend.reset();
    if (shown && defaultBlendSeconds > 0.f) blend = Blend{source, *shown, defaultBlendSeconds};
    live = next;
}

CameraShot CameraBrain::Blended(const CameraShot& to, float seconds) {
    // The start of the blend keeps moving with the camera being left; without a source it stays at
    // the shot stored last.
    if (blend->source) blend->from = blend->source->Shot();
    blend->elapsed += seconds;
    if (blend->elapsed < blend->seconds) return Mix(blend->from, to, SmoothStep(blend->elapsed / blend->seconds));
    blend.reset();
    return to;
}

void CameraBrain::Show(const CameraShot& shot) {
    shown = shot;
    Owner().SetPosition(shot.position);
    Owner().SetRotation(shot.rotation);
    Camera* camera = Owner().Get<Camera>();
    if (!camera) return;
    camera->fieldOfView = shot.lens.fieldOfView;
    camera->nearPlane = shot.lens.nearPlane;
    camera->farPlane = shot.lens.farPlane;
}

}  // namespace engine
