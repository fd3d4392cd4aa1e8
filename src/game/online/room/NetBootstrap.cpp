/*
 * Makes the network session from its template on demand, keeps it across scenes and lets it follow
 * the live rooms.
 */
#include "game/online/room/NetBootstrap.h"

#include "engine/assets/Template.h"
#include "game/account/CloudSync.h"
#include "net/live/LiveServices.h"

namespace game {

base::Result<> NetBootstrap::EnsureManager() {
    if (manager) return {};
    const auto made = Assets::Find<engine::Template>(ManagerPath);
    if (!made) return base::Fail("{} is missing", ManagerPath);
    Entity& entity = made->Instantiate();
    entity.name = "~NetworkManager";
    entity.KeepAcrossScenes();
    manager = entity.Get<engine::NetSession>();
    manager->Follow(CloudSync::Live().rooms);
    return {};
}

void NetBootstrap::Reset() {
    if (!manager) return;
    // The field isn't cleared by hand: the Ref reads as null once its entity is gone, so
    // EnsureManager builds anew.
    manager->Owner().DestroyNow();
    Log::Info("[Tirvast] Presence: network manager reset");
}

}  // namespace game
