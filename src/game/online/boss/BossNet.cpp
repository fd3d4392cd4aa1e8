/*
 * Links the boss arena with the network objects of the players. What goes out passes through the
 * local player's NetTamer and is dropped when there is none. What comes in is handed to BossArena
 * only if the roles fit: cues and snapshots must come from the room's owner, while hits, starts
 * and perfects count only where the real boss runs.
 */
#include "game/online/boss/BossNet.h"

#include "game/boss/BossDungeon.h"
#include "game/boss/arena/BossArena.h"
#include "game/field/combat/Combatant.h"
#include "game/field/party/PartyFieldController.h"
#include "game/online/player/NetTamer.h"

namespace game {
namespace {

// The most that one reported hit can count for: 150,000 becomes 99,999.
constexpr int HardestHit = 99'999;

}  // namespace

void BossNet::Ensure() {
    if (!instance) instance = CreatePersistent<BossNet>("~BossNet");
}

void BossNet::OnCreate() {
    BossArena::Net = this;
}

void BossNet::OnDestroy() {
    BossArena::Net = nullptr;
}

bool BossNet::Active() const {
    return BossDungeon::InDungeon() && NetPresence::Shared();
}

void BossNet::Cue(const BossCue& cue) {
    if (NetTamer* me = NetPresence::Me()) me->SendBossCue(cue);
}

void BossNet::Snapshot(const BossSnap& snap) {
    if (NetTamer* me = NetPresence::Me()) me->SendBossSnap(snap, ++sendSeq);
}

void BossNet::Hit(int damage) {
    if (NetTamer* me = NetPresence::Me(); me && damage > 0) me->SendBossHit(damage);
}

void BossNet::Start() {
    if (NetTamer* me = NetPresence::Me()) me->SendBossStart();
}

void BossNet::Perfect() {
    if (NetTamer* me = NetPresence::Me()) me->SendBossPerfect();
}

void BossNet::Down(bool down) {
    if (NetTamer* me = NetPresence::Me()) me->bossDown.Set(down);
}

// The local player is judged by `meDown` and skipped in the list, so a player alone is all down as
// soon as `meDown` is true.
bool BossNet::AllDown(bool meDown) const {
    return meDown && std::ranges::all_of(NetPresence::Players(),
                                         [](const NetTamer* player) { return player->IsOwner() || *player->bossDown; });
}

// Appends to `into` without clearing it.
void BossNet::Targets(std::vector<Combatant*>& into) const {
    for (const NetTamer* player : NetPresence::Players()) {
        if (!*player->bossDown && Targetable(player->PartnerStandIn())) into.push_back(player->PartnerStandIn());
    }
}

std::uint64_t BossNet::IdOf(const Combatant* target) const {
    if (!target) return BossSnap::NoTarget;
    const NetTamer* player = target->Owner().GetInParents<NetTamer>();
    // A fighter outside any player's network object is taken for the local player's own.
    if (!player) player = NetPresence::Me();
    return player ? player->OwnerClient() : BossSnap::NoTarget;
}

Combatant* BossNet::Resolve(std::uint64_t id) const {
    const NetTamer* player = NetPresence::PlayerOf(id);
    if (!player) return nullptr;
    if (!player->IsOwner()) return player->PartnerStandIn();
    const auto* party = World::Current().Find<PartyFieldController>();
    return party && party->ActiveBody() ? party->ActiveBody()->Get<Combatant>() : nullptr;
}

bool BossNet::Follows(const NetTamer& sender) const {
    return Active() && sender.OwnsRoom();
}

void BossNet::OnCue(const NetTamer& from, const BossCue& cue) const {
    if (Follows(from)) BossArena::ReceiveCue(cue);
}

void BossNet::OnSnap(const NetTamer& from, const BossSnap& snap, std::uint16_t seq) {
    // The difference is read as a signed 16-bit number, so order survives the wrap: after 65535, a
    // 2 counts as +3 and is new, while 65534 gives -1 and a repeated 65535 gives 0, both stale.
    // Numbers from a different sender are not compared.
    const bool stale = from.OwnerClient() == lastSeqFrom && static_cast<std::int16_t>(seq - lastSeq) < 1;
    if (!Follows(from) || stale) return;
    lastSeqFrom = from.OwnerClient();
    lastSeq = seq;
    BossArena::ReceiveSnapshot(snap);
}

void BossNet::OnHit(const NetTamer& from, int damage) const {
    if (Runs()) BossArena::ReceiveHit(from.StandIn(), std::clamp(damage, 0, HardestHit));
}

void BossNet::OnStartAsked() const {
    if (Runs()) BossArena::ReceiveStart();
}

void BossNet::OnPerfect() const {
    if (Runs()) BossArena::ReceivePerfect();
}

}  // namespace game
