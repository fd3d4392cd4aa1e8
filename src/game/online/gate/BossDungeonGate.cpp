/*
 * Stands a keeper in a map that has a dungeon and takes the player, with party members nearby,
 * into one run. Boot creates the gate on scene loads; the gate then waits for ground before it
 * adds its shrine, panel and invite box. Enter sends the run's id to the others before it travels,
 * and on their side OnInvite puts the question on the screen.
 */
#include "game/online/gate/BossDungeonGate.h"

#include "engine/navigation/Navigation.h"
#include "engine/platform/WallClock.h"
#include "game/field/movement/TamerMotor.h"
#include "game/online/chat/NetChat.h"
#include "game/online/gate/DungeonInvite.h"
#include "game/online/gate/KeeperPanel.h"
#include "game/online/gate/KeeperShrine.h"
#include "game/online/player/NetTamer.h"
#include "game/online/room/NetPresence.h"
#include "game/online/social/Social.h"
#include "game/online/social/SocialParty.h"
#include "game/world/SceneHooks.h"
#include "game/world/travel/ArrivalPoint.h"
#include "game/world/travel/SceneTravel.h"

namespace game {
namespace {

constexpr float TalkDistance = 5.5f, ComeAlongDistance = 25.f;
constexpr float GroundReach = 14.f, ArrivalAhead = 4.f, ArrivalReach = 5.f;
constexpr std::size_t LongestOwner = 24;
constexpr std::int64_t SecondsWrap = 2'176'782'336;

}  // namespace

void BossDungeonGate::Boot() {
    SceneHooks::NowAndOnLaterLoads([](const std::string& scene) {
        const BossDungeon::Def* dungeon = BossDungeon::ForOrigin(scene);
        if (dungeon && !current) current = Entity::Create("~RiftKeeper").Add<BossDungeonGate>(*dungeon);
    });
}

void BossDungeonGate::OnInvite(const NetTamer& from, std::string_view dungeonId, std::string instance) {
    const BossDungeon::Def* dungeon = BossDungeon::Find(dungeonId);
    // Invites count only from members of the player's own party who are not hidden.
    if (Social::IsHidden(from.PlayerId()) || !SocialParty::IsMine(from.PartyId())) return;
    // The invite box exists only once the keeper has found ground, so an invite that comes earlier
    // is dropped, as is one during travel.
    if (!dungeon || !current || !current->invite || SceneTravel::Busy()) return;
    current->invite->Show(from.PlayerName(), *dungeon, std::move(instance));
}

std::string BossDungeonGate::InstanceId(std::string_view owner, base::Ticks now) {
    std::string name = BossDungeon::Clean(owner);
    // Keeps the end of a long name: one of 30 characters loses its first 6.
    if (name.size() > LongestOwner) name.erase(0, name.size() - LongestOwner);
    // The remainder fits in eight hex digits, so an id has at most 33 characters (24 + 1 + 8). It
    // counts whole seconds, so two runs of one owner begun in the same second share an id.
    return fmt::format("{}-{:x}", name, std::chrono::floor<std::chrono::seconds>(now).count() % SecondsWrap);
}

bool BossDungeonGate::TamerNear() const {
    const TamerMotor* tamer = TamerMotor::Find();
    return tamer && FlatDistance(tamer->Owner().Position(), Owner().Position()) < TalkDistance;
}

std::vector<NetTamer*> BossDungeonGate::ComingAlong() const {
    std::vector<NetTamer*> mates = SocialParty::Others();
    std::erase_if(mates, [this](const NetTamer* other) {
        return !SocialParty::IsMine(other->PartyId()) || Social::IsBlocked(other->PlayerId()) ||
               FlatDistance(other->Owner().Position(), Owner().Position()) > ComeAlongDistance;
    });
    return mates;
}

void BossDungeonGate::Enter() const {
    if (SceneTravel::Busy()) return;
    NetTamer* me = NetPresence::Me();
    // The party's id names the run when there is one, otherwise the player's own.
    const std::string owner = SocialParty::InParty() ? SocialParty::PartyId() : me ? me->PlayerId() : "";
    // Made once and used for the invites and the journey alike; a second call might fall in
    // another second and name another run.
    const std::string instance = InstanceId(owner, engine::WallClock::UtcNow());

    if (const std::vector<NetTamer*> mates = ComingAlong(); me && !mates.empty()) {
        for (const NetTamer* mate : mates) me->SendDungeonInvite(mate->OwnerClient(), def.id, instance);
        const std::string count = std::to_string(mates.size());
        NetChat::SystemLine(Loc::T("ชวนสมาชิกปาร์ตี้ " + count + " คนเข้าดันเจี้ยนแล้ว",
                                   "Asked " + count + " party member(s) to come into the dungeon"),
                            true);
    }
    BossDungeon::Enter(def, instance);
}

void BossDungeonGate::OnCreate() {
    // A provisional place, without regard to the ground, until OnFrame finds some.
    Owner().SetPosition(def.keeperXZ);
    Owner().SetYaw(def.keeperYaw);
    arrival = Owner().CreateChild("RiftReturn");
    // Local to the keeper, so the point lies 4 ahead in the direction of the yaw set above.
    arrival->SetLocalPosition(Axis::Forward * ArrivalAhead);
    arrival->Add<ArrivalPoint>(std::string(BossDungeon::ReturnArrival));
    // Tries at once instead of a frame later; it needs the arrival point made above.
    OnFrame();
}

void BossDungeonGate::OnFrame() {
    // The invite box is made last, so its presence marks the whole set-up as done. Until then each
    // frame tries again.
    if (invite) return;
    const std::optional<Vec3> ground = engine::Navigation::Sample(def.keeperXZ, GroundReach);
    if (!ground) return;
    Owner().SetPosition(*ground);
    // Comes after the keeper's own move, which carries this child along. With no ground in reach
    // the point stays where it is.
    arrival->SetPosition(engine::Navigation::Sample(arrival->Position(), ArrivalReach).value_or(arrival->Position()));

    Owner().Add<KeeperShrine>(def);
    Entity& screens = Entity::Create("RiftKeeperUi");
    screens.Add<KeeperPanel>(*this);
    invite = screens.Add<DungeonInvite>();
}

}  // namespace game
