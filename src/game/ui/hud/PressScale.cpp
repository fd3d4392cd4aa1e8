#include "game/ui/hud/PressScale.h"

namespace game {
namespace {

constexpr float PressedScale = .92f, Speed = 14.f;
/// Nearer than this it comes to rest, and the button is no longer drawn anew.
constexpr float Settled = .001f;

}  // namespace

TIRVAST_COMPONENT(PressScale);

void PressScale::OnFrame() {
    const float goal = held ? PressedScale : 1.f, now = Owner().LocalScale().x;
    if (now == goal) return;
    const float next =
        std::abs(goal - now) < Settled ? goal : Lerp(now, goal, engine::EaseShare(Speed, Time::RealDelta()));
    Owner().SetLocalScale({next, next, 1.f});
}

void PressScale::OnDisable() {
    held = false;
    Owner().SetLocalScale(Vec3(1.f));
}

}  // namespace game
