/*
 * After a later load of a world scene, starts a routine that waits for the tamer, may put them
 * back on the recorded spot, and then keeps recording where they stand. Restore reads what Store
 * wrote. The routine destroys its entity once the tamer or the session is gone.
 */
#include "game/world/travel/ResumeRunner.h"

#include "base/Lists.h"
#include "core/TirvastInfo.h"
#include "engine/navigation/Navigation.h"
#include "game/account/ServerSync.h"
#include "game/field/movement/TamerMotor.h"
#include "game/state/SaveSession.h"
#include "game/world/SceneHooks.h"
#include "game/world/travel/SceneTravel.h"
#include "game/world/travel/TamerPlacement.h"

namespace game {
namespace {

constexpr int MostFramesWaited = 300;
constexpr float SaveEverySeconds = 5.f;
// Squared, so the tamer has to be 1.5 away from the last saved spot.
constexpr float MinMoveSqr = 2.25f;
constexpr float MeshSearchRadius = 6.f;

bool HasSpotIn(const core::SaveData& save, std::string_view scene) {
    return save.hasLastPos && save.lastScene == scene;
}

void Restore(TamerMotor& tamer, const core::SaveData& save) {
    // With no mesh near the recorded spot, the tamer stays where the scene put them.
    if (const auto spot = engine::Navigation::Sample({save.lastX, save.lastY, save.lastZ}, MeshSearchRadius))
        PlaceTamer(tamer, *spot, save.lastYaw);
}

void Store(const Entity& tamer, const std::string& scene, core::SaveData& save) {
    const Vec3 spot = tamer.Position();
    save.lastScene = scene;
    save.hasLastPos = true;
    save.lastX = spot.x;
    save.lastY = spot.y;
    save.lastZ = spot.z;
    save.lastYaw = tamer.Yaw();
}

}  // namespace

void ResumeRunner::Init() {
    SceneHooks::OnLaterLoads([](const std::string& scene) {
        if (!base::Contains(core::TirvastInfo::WorldScenes, scene)) return;
        auto& runner = Entity::Create("~Resume").Add<ResumeRunner>();
        // The pending arrival is read now because it may be cleared while Resume is still waiting.
        runner.Run(runner.Resume(scene, !SceneTravel::PendingArrival().empty()));
    });
}

Routine ResumeRunner::Resume(std::string scene, bool viaGate) {
    co_await WaitForTamer(MostFramesWaited);
    const Ref<TamerMotor> tamer = TamerMotor::Find();
    const Ref<SaveSession> session = SaveSession::Instance();
    if (!tamer || !session) co_return Owner().Destroy();

    core::SaveData& save = session->Data;
    // Someone who came by travel is placed by the arrival instead, so the recorded spot must not
    // compete with it.
    if (!viaGate && save.prologueDone && HasSpotIn(save, scene)) Restore(*tamer, save);

    for (Vec3 lastSaved = tamer->Owner().Position();;) {
        co_await RealSeconds(SaveEverySeconds);
        // Either may have gone during the wait, and `save` refers into the session, so this has to
        // come before it is used.
        if (!tamer || !session) co_return Owner().Destroy();
        // During a travel the record already names the destination; storing now would put the old
        // scene back.
        if (!save.prologueDone || SceneTravel::Busy() || ServerSync::Reloading) continue;

        const Vec3 spot = tamer->Owner().Position();
        // A first record for this scene is written even if the tamer stands still. After that a
        // move of 1 gives 1 and is skipped, while a move of 2 gives 4 and is stored.
        if (HasSpotIn(save, scene) && SquaredLength(spot - lastSaved) < MinMoveSqr) continue;
        Store(tamer->Owner(), scene, save);
        lastSaved = spot;
        session->Persist();
    }
}

}  // namespace game
