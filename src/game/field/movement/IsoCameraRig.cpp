/*
 * Turns zoom, yaw and tilt into the camera's pose. Input changes only the target values; the late
 * frame moves the anchor, eases the current values towards their targets and has ApplyPose write
 * the result. A focus also widens the distance and holds the pitch, and that hold fades only once
 * the anchor rests and the zoom has settled.
 */
#include "game/field/movement/IsoCameraRig.h"

namespace game {
namespace {

using engine::EaseShare;

constexpr float PitchZoomedIn = 15.f, PitchZoomedOut = 50.f;
constexpr float MinPitch = 5.f, MaxPitch = 85.f;
constexpr float ZoomSharpness = 10.f, YawSharpness = 14.f, TiltSharpness = 14.f;
constexpr float PitchLockRate = 2.5f;
constexpr float SettledZoomGap = .15f;
constexpr float FocusHeight = .8f;

}  // namespace

TIRVAST_COMPONENT(IsoCameraRig);

void IsoCameraRig::Describe(Fields& fields) {
    fields.Optional("minDistance", minDistance);
    fields.Optional("maxDistance", maxDistance);
    fields.Optional("startDistance", startDistance);
    fields.Optional("startYaw", startYaw);
    // The gap keeps the zoom range from being zero when ApplyPose finds the distance's share of
    // it.
    fields.Expect(maxDistance >= minDistance + .1f, "maxDistance must be beyond minDistance");
    fields.Needs<engine::VirtualCamera>(Owner());
    fields.Shown("distance", distance);
    fields.Shown("yaw", yaw);
    fields.Shown("pitch", lastPitch);
}

void IsoCameraRig::OnCreate() {
    anchor.emplace(*Owner().Get<engine::VirtualCamera>());
    distance = targetDistance = std::clamp(startDistance, minDistance, maxDistance);
    yaw = targetYaw = startYaw;
    ApplyPose();
}

// On real time, so that the camera still turns in slow motion and in a pause.
void IsoCameraRig::OnLateFrame() {
    const float seconds = std::min(Time::RealDelta(), Time::LongestStep);
    anchor->Move(seconds);
    if (anchor->AtRest() && std::abs(distance - targetDistance) < SettledZoomGap) pitchLocked = false;
    // At 2.5 per second, the blend into or out of the locked pitch takes .4 seconds.
    pitchLockWeight = engine::MoveTowards(pitchLockWeight, pitchLocked ? 1.f : 0.f, PitchLockRate * seconds);

    distance = Lerp(distance, targetDistance, EaseShare(ZoomSharpness, seconds));
    yaw = engine::LerpAngle(yaw, targetYaw, EaseShare(YawSharpness, seconds));
    tilt = Lerp(tilt, targetTilt, EaseShare(TiltSharpness, seconds));
    ApplyPose();
}

void IsoCameraRig::Tilt(float degrees) {
    // Within 80 degrees either way, the widest tilt that any zoom could use; ApplyPose narrows it
    // to the current zoom.
    targetTilt = std::clamp(targetTilt + degrees, MinPitch - MaxPitch, MaxPitch - MinPitch);
}

void IsoCameraRig::BeginFocus(const Vec3& tamerPos, const Vec3& otherPos) {
    // Further calls during a focus move the framing but must not save the widened distance as the
    // player's own.
    if (!anchor->Focusing()) {
        // While an earlier lock is still fading, its pitch is kept, since the last pitch is then
        // partly a blend.
        if (pitchLockWeight <= 0.f) lockedPitch = lastPitch;
        savedDistanceTarget = targetDistance;
        pitchLocked = true;
    }
    anchor->Focus((tamerPos + otherPos) * .5f + Axis::Up * FocusHeight);
    // Points 10 apart ask for 22, so a saved distance of 14 widens to 22 while one of 30 stays.
    const float framing = glm::distance(tamerPos, otherPos) * 1.4f + 8.f;
    targetDistance = std::clamp(std::max(savedDistanceTarget, framing), minDistance, maxDistance);
}

void IsoCameraRig::EndFocus() {
    if (!anchor->Focusing()) return;
    anchor->Focus(std::nullopt);
    targetDistance = savedDistanceTarget;
}

void IsoCameraRig::ApplyPose() {
    const float zoomPitch =
        Lerp(PitchZoomedIn, PitchZoomedOut, std::sqrt(engine::InverseLerp(minDistance, maxDistance, distance)));
    lastPitch = Lerp(std::clamp(zoomPitch + tilt, MinPitch, MaxPitch), lockedPitch, pitchLockWeight);
    // Cutting off the excess lets a tilt the other way take effect at once. At a zoom pitch of 50
    // the target stays within -45 and 35.
    targetTilt = std::clamp(targetTilt, MinPitch - zoomPitch, MaxPitch - zoomPitch);
    Owner().SetRotation(Euler(lastPitch, yaw, 0.f));
    Owner().Get<engine::VirtualCamera>()->distance = distance;
}

}  // namespace game
