/*
 * Finishes a travel on the far side of the scene load. The load hook starts a routine only if an
 * arrival is pending; it waits for the tamer, places them on the named point, and reports back to
 * SceneTravel, which lifts the cover.
 */
#include "game/world/travel/SceneArrivalRunner.h"

#include "engine/navigation/Navigation.h"
#include "game/field/movement/TamerMotor.h"
#include "game/state/GameMessages.h"
#include "game/world/SceneHooks.h"
#include "game/world/travel/ArrivalPoint.h"
#include "game/world/travel/SceneTravel.h"
#include "game/world/travel/TamerPlacement.h"

namespace game {
namespace {

constexpr int MostFramesWaited = 180;
constexpr float MeshSearchRadius = 4.f;
constexpr float LeastSquaredHeading = .01f;

void Receive(TamerMotor& tamer, const std::string& id) {
    const ArrivalPoint* point = ArrivalPoint::Named(id);
    if (!point) return Log::Warning("[SceneArrival] no ArrivalPoint '{}' in this scene", id);

    const Vec3 spot = point->Owner().Position(), heading = Flat(point->Owner().Forward());
    // A point that faces nearly straight up or down has almost no level heading, so below a length
    // of .1 the tamer keeps their own yaw.
    const float yaw = SquaredLength(heading) > LeastSquaredHeading ? engine::YawOf(heading) : tamer.Owner().Yaw();
    // Snapped to the mesh where there is some within reach, else the point's own position is used.
    PlaceTamer(tamer, engine::Navigation::Sample(spot, MeshSearchRadius).value_or(spot), yaw);
    GameMessages::Post(point->title);
}

}  // namespace

void SceneArrivalRunner::Init() {
    SceneHooks::OnLaterLoads([](const std::string&) {
        if (SceneTravel::PendingArrival().empty()) return;
        auto& runner = Entity::Create("~SceneArrival").Add<SceneArrivalRunner>();
        // The routine takes the id by value, as the pending arrival is cleared when the travel
        // ends.
        runner.Run(runner.Arrive(SceneTravel::PendingArrival()));
    });
}

Routine SceneArrivalRunner::Arrive(std::string id) {
    co_await WaitForTamer(MostFramesWaited);
    if (TamerMotor* tamer = TamerMotor::Find()) Receive(*tamer, id);
    co_await NextFrame();
    // Reached even when no tamer or point was found, so that the cover does not stay up until the
    // travel's own time limit.
    SceneTravel::Arrived();
    Owner().Destroy();
}

}  // namespace game
