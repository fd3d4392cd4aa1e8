/*
 * Swings a part sideways about its home with a sine whose reach shrinks to nothing by the end.
 */
#include "game/world/boot/parts/Shake.h"

#include "engine/ui/UiRect.h"

namespace game {
namespace {

constexpr float ShakeSeconds = .35f;
constexpr float RadiansPerSecond = 60.f;
constexpr float Reach = 10.f;

}  // namespace

void Shake::Start(Entity& part) {
    Shake& shake = part.GetOrAdd<Shake>();
    // Home is read only at rest, since a shake restarted midway would otherwise take a displaced
    // position for home.
    if (!shake.shaking) shake.home = engine::UiRect::Of(part).Position();
    shake.shaking = shake.Run(OverReal(ShakeSeconds, [&shake](float u) {
        shake.Offset(std::sin(u * ShakeSeconds * RadiansPerSecond) * Reach * (1.f - u));
    }));
}

void Shake::Offset(float sideways) {
    engine::UiRect::Of(Owner()).SetPosition(home + Vec2(sideways, 0.f));
}

}  // namespace game
