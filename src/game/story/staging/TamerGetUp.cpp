/*
 * Poses the tamer's skeleton each late frame and then moves the model so that its lowest point
 * rests just above the ground. To changes the pose over time and OnLateFrame draws whatever it
 * holds. Release gives control back to TamerAppearance, which OnCreate disabled.
 */
#include "game/story/staging/TamerGetUp.h"

#include "game/presentation/characters/TamerAppearance.h"

namespace game {
namespace {

constexpr float GroundGap = .01f;
constexpr float SettleSeconds = .35f;

}  // namespace

void TamerGetUp::OnCreate() {
    TamerAppearance& appearance = *Owner().Get<TamerAppearance>();
    appearance.SetEnabled(false);
    visual = appearance.ModelRoot();
    skeleton.Bind(*visual);
}

void TamerGetUp::OnLateFrame() {
    // Clearing last frame's correction first keeps the shifts from adding up. The lowest point is
    // measured after the pose is applied, since bending moves it.
    visual->SetLocalPosition({});
    visual->SetLocalRotation(Euler(pose.pitch, 0.f, 0.f));
    skeleton.Apply(pose, Owner().Right());
    const float lowest = skeleton.LowestY();
    if (!std::isfinite(lowest)) return;
    // The body turns about its hips, which stay over the spot where the tamer stands.
    const Vec3 spot = Owner().Position();
    const Vec3 under = skeleton.Hips() ? Flat(spot - skeleton.Hips()->Position()) : Vec3(0.f);
    // With the spot at height 2 and the lowest point at 1.7, the model rises by .31.
    visual->SetPosition(visual->Position() + under + Axis::Up * (spot.y + GroundGap - lowest));
}

Routine TamerGetUp::To(Pose target, float seconds) {
    // The starting pose is copied when To is called, so call it once the previous move has ended.
    return Over(seconds, [this, from = pose, target](float u) { pose = Pose::Lerp(from, target, SmoothStep(u)); });
}

Routine TamerGetUp::Release() {
    // Disabled first, or OnLateFrame would overwrite the easing below.
    SetEnabled(false);
    visual->SetLocalRotation(engine::NoRotation);
    Owner().Get<TamerAppearance>()->SetEnabled(true);
    co_await Over(SettleSeconds, [this, from = visual->LocalPosition()](float u) {
        visual->SetLocalPosition(from * (1.f - SmoothStep(u)));
    });
    Destroy();
}

}  // namespace game
