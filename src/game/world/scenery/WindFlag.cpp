/*
 * Samples the wind at the cloth each frame, stretches the cloth with it and, where there is a
 * parent, turns it downwind with a sine flutter on top. Every frame starts from the rest pose
 * taken at creation.
 */
#include "game/world/scenery/WindFlag.h"

#include "game/world/atmosphere/WindField.h"

namespace game {
namespace {

constexpr float FlutterInCalm = .3f;
constexpr float RateInCalm = 3.f, RatePerWind = 6.f;
constexpr float SlackLength = .82f, StretchPerWind = 1.4f;

}  // namespace

TIRVAST_COMPONENT(WindFlag);

void WindFlag::Describe(Fields& fields) {
    fields.Optional("flutter", flutter);
}

void WindFlag::OnCreate() {
    restPosition = Owner().LocalPosition();
    restScale = Owner().LocalScale();
    // Seeded from the place, so that flags standing apart do not flutter in step.
    phase = engine::Repeat(Owner().Position().x + Owner().Position().z, engine::Tau);
}

void WindFlag::OnFrame() {
    Entity& cloth = Owner();
    const float wind = WindField::Strength(cloth.Position());
    // At a wind of .5 the blend is .7, so the cloth is .82 + .18 * .7 = .946 of its rest length.
    cloth.SetLocalScale(restScale * Vec3(Lerp(SlackLength, 1.f, StretchPerWind * wind), 1.f, 1.f));
    if (!cloth.Parent()) return;

    // The phase is summed up: a changing rate times the clock would make the cloth race in every gust.
    phase = engine::Repeat(phase + (RateInCalm + RatePerWind * wind) * Time::Delta(), engine::Tau);
    const float downwind = engine::YawOf(WindField::Direction()) - engine::YawOf(Axis::Right) - cloth.Parent()->Yaw();
    const Quat swing = Euler(0.f, downwind + (FlutterInCalm + wind) * flutter * std::sin(phase), 0.f);
    cloth.SetLocalRotation(swing);
    // The rest position turns by the same swing, which carries the cloth round the parent's
    // origin; rotation alone would spin it about its own pivot.
    cloth.SetLocalPosition(swing * restPosition);
}

}  // namespace game
