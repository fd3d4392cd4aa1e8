/*
 * Waits for a tamer that is ready to be placed, and moves one together with what follows them. The
 * order matters: the body is warped and turned first, then the partner and the cameras catch up
 * with it.
 */
#include "game/world/travel/TamerPlacement.h"

#include "engine/camera/VirtualCamera.h"
#include "game/field/movement/CompanionFollower.h"
#include "game/field/movement/TamerMotor.h"
#include "game/field/party/PartyFieldController.h"

namespace game {
namespace {

/// The scene's components get these to start in.
constexpr int SettlingFrames = 3;

}  // namespace

Routine WaitForTamer(int mostFrames) {
    for (int frame = 0; frame < mostFrames; ++frame) {
        co_await NextFrame();
        const TamerMotor* tamer = TamerMotor::Find();
        // Frames 0 to 2 never suffice. Running out of frames ends the wait in the same way, so
        // callers must still look whether there is a tamer.
        if (frame >= SettlingFrames && tamer && tamer->Agent().OnMesh()) co_return;
    }
}

void PlaceTamer(TamerMotor& tamer, const Vec3& spot, float yaw) {
    Entity& body = tamer.Owner();
    // Kept from before the warp, as the cameras are told how far the body really moved.
    const Vec3 before = body.Position();
    tamer.Agent().Warp(spot);
    body.SetYaw(yaw);

    const auto* party = World::Current().Find<PartyFieldController>();
    const Entity* partner = party ? party->ActiveBody() : nullptr;
    // Comes after the warp, so that the partner appears at the new place; party, partner or
    // follower may each be absent.
    if (auto* follower = partner ? partner->Get<CompanionFollower>() : nullptr) follower->AppearBesideLeader();

    for (engine::VirtualCamera* camera : World::Current().FindAll<engine::VirtualCamera>())
        camera->NoteTargetJumped(body, body.Position() - before);
}

}  // namespace game
