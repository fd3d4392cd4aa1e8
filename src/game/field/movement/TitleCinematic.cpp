/*
 * Plays a timed camera flight with fades and a logo. Begin restarts the clock and applies the
 * first pose, and each late frame advances the clock and applies again. Fly, the fader and
 * ShowLogo work from the current time alone, so no step depends on the frame before.
 */
#include "game/field/movement/TitleCinematic.h"

#include "engine/render/Camera.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace game {
namespace {

constexpr float ShortestSegment = .0001f, ShortestFade = .01f;
constexpr float LogoStartScale = 1.18f, LogoBreath = .01f, LogoBreathRate = 2.f;

float Share(float time, float from, float to, float shortest) {
    // The least length avoids a division by zero when two times are equal, and turns that span
    // into a near-instant step.
    return Clamp01((time - from) / std::max(to - from, shortest));
}

float EaseOut(float u) {
    return 1.f - (1.f - u) * (1.f - u);
}

Vec3 CatmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float u) {
    // The curve passes through p1 at u = 0 and p2 at u = 1; the outer points only shape the bend.
    return p1 + .5f * u * (p2 - p0 + u * (2.f * p0 - 5.f * p1 + 4.f * p2 - p3 + u * (3.f * (p1 - p2) + p3 - p0)));
}

Quat Facing(const TitleCinematic::Key& key) {
    return engine::LookRotation(key.lookAt - key.position);
}

}  // namespace

TIRVAST_COMPONENT(TitleCinematic);

void TitleCinematic::Key::Describe(Fields& fields) {
    fields.Required("time", time);
    fields.Required("position", position);
    fields.Required("lookAt", lookAt);
    fields.Optional("fov", fov);
}

void TitleCinematic::Describe(Fields& fields) {
    fields.Required("keys", keys);
    fields.Required("cam", cam);
    fields.Optional("fader", fader);
    fields.Optional("logoGroup", logoGroup);
    fields.Optional("logo", logo);
    fields.Optional("fadeInSeconds", fadeInSeconds);
    fields.Optional("logoIn", logoIn);
    fields.Optional("logoFull", logoFull);
    fields.Optional("fadeOutStart", fadeOutStart);
}

void TitleCinematic::Begin() {
    time = 0.f;
    playing = true;
    Apply();
}

void TitleCinematic::OnLateFrame() {
    if (!playing) return;
    time += Time::Delta();
    Apply();
}

void TitleCinematic::Apply() {
    if (!cam || keys.empty()) return;
    Fly();
    if (fader) {
        // An alpha of 1 is black. With the default fade-in, time .6 gives .5, and the fade-out
        // takes over once its start is past.
        fader->alpha = time > fadeOutStart ? Share(time, fadeOutStart, Duration(), ShortestFade)
                                           : 1.f - Share(time, 0.f, fadeInSeconds, ShortestFade);
    }
    if (logoGroup) ShowLogo();
}

void TitleCinematic::Fly() {
    const int last = static_cast<int>(keys.size()) - 1;
    // Clamping lets the end keys stand in for neighbours that do not exist, and makes a single key
    // a still pose.
    const auto key = [&](int index) -> const Key& { return keys[std::clamp(index, 0, last)]; };
    // Stops at the last segment, where a time past the end gives a share of 1 and so holds the
    // final pose.
    int i = 0;
    while (i + 1 < last && time > key(i + 1).time) ++i;
    const Key &from = key(i), &to = key(i + 1);

    float u = Share(time, from.time, to.time, ShortestSegment);
    // Starts the first segment at half speed and reaches full speed at its end: .5 becomes .4375.
    if (i == 0) u = (u + u * u * (2.f - u)) / 2.f;
    // Brakes to a halt at the last key: .5 becomes .75. With two keys both easings apply, one
    // after the other.
    if (i + 1 == last) u = EaseOut(u);

    cam->Owner().SetPosition(CatmullRom(key(i - 1).position, from.position, to.position, key(i + 2).position, u));
    cam->Owner().SetRotation(engine::Slerp(Facing(from), Facing(to), SmoothStep(u)));
    cam->fieldOfView = Lerp(from.fov, to.fov, SmoothStep(u));
}

void TitleCinematic::ShowLogo() {
    const float shown = Share(time, logoIn, logoFull, ShortestFade);
    logoGroup->alpha = SmoothStep(shown);
    const float breath = 1.f + LogoBreath * std::sin(LogoBreathRate * time);
    // Shrinks from 1.18 to 1 while a 1% pulse runs on. Halfway through the fade, the scale is
    // 1.045 before the pulse.
    if (logo) logo->SetLocalScale(Lerp(LogoStartScale, 1.f, EaseOut(shown)) * breath);
}

}  // namespace game
