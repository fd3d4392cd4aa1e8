/*
 * Gives a map's monsters the same numbers on each device and passes hits, states and deaths
 * between them. `Refresh` builds or clears the table and settles the role, after which a frame
 * either sends states or moves puppets. Messages reach a monster through `Own` or `PuppetOf`,
 * which refresh first and give null when the role or the id does not fit. Local damage and deaths
 * arrive as events, and go to the puppet or to the account.
 */
#include "game/online/wild/SharedWild.h"

#include "base/Lists.h"
#include "engine/assets/Scenes.h"
#include "game/field/combat/KillCredit.h"
#include "game/field/combat/TamerCombat.h"
#include "game/field/wild/WildSpawner.h"
#include "game/online/player/NetTamer.h"
#include "game/online/room/NetBootstrap.h"
#include "game/online/room/NetPresence.h"

namespace game {
namespace {

constexpr double SendGap = .2, FullGap = 2;
constexpr std::size_t StatesPerPacket = 40;
/// A packet further behind than this comes from a sender that has started counting anew.
constexpr std::uint16_t OldestStale = 999;
constexpr float OrphanSeconds = 8.f;

// Gives a text such as "Field#0/Spawner#2". The sibling index tells apart neighbours of the same
// name.
std::string PathOf(const Entity& entity) {
    const std::string own = fmt::format("{}#{}", entity.name, entity.SiblingIndex());
    return entity.Parent() ? PathOf(*entity.Parent()) + "/" + own : own;
}

/// For a monster that died while another device ran it, which no spawner here will bring back.
Routine ReviveOrphan(Ref<Combatant> monster) {
    // Asked again after each wait, since the monster may meanwhile be gone or alive, or its
    // respawn may have passed to the network.
    const auto forsaken = [&] { return monster && monster->IsDead() && !KillCredit::RespawnFromNetwork(); };
    co_await Seconds(WildSpawner::CorpseSeconds);
    if (!forsaken()) co_return;
    monster->Owner().SetActive(false);
    co_await Seconds(OrphanSeconds - WildSpawner::CorpseSeconds);
    if (!forsaken()) co_return;
    monster->HealFull();
    monster->Owner().SetActive(true);
}

}  // namespace

void SharedWild::Ensure() {
    if (!instance) instance = CreatePersistent<SharedWild>("~SharedWild");
}

std::optional<MobId> SharedWild::TryId(const Combatant& fighter) {
    const SharedMob* mob = instance ? instance->Find(fighter) : nullptr;
    return mob ? std::optional(mob->id) : std::nullopt;
}

void SharedWild::OnCreate() {
    damaged = Combatant::AnyDamaged.Subscribe(std::bind_front(&SharedWild::OnAnyDamaged, this));
}

void SharedWild::OnFrame() {
    if (!Refresh()) return;
    if (wasAuthority) return OwnerTick();
    // `Refresh` has returned true, so while another device is the authority each entry has its
    // puppet.
    for (SharedMob& mob : mobs) mob.puppet->Tick();
}

bool SharedWild::Refresh() {
    const bool shared = NetPresence::Shared();
    // An old scene's table goes first, so that the same call can build the new one.
    if (builtScene && (!shared || builtScene != Service<engine::Scenes>().ActiveId())) Clear();
    if (!shared) return false;
    if (!builtScene) Build();
    if (NetPresence::Authority() != wasAuthority) SetAuthority(!wasAuthority);
    return true;
}

// A spawner makes all its monsters as it starts, and keeps them for as long as its scene lasts.
void SharedWild::Build() {
    std::vector<WildSpawner*> spawners = World::Current().FindAll<WildSpawner>();
    // Ids are given out in this order, so it must not depend on the order in which the search
    // finds the spawners.
    std::ranges::sort(spawners, {}, [](const WildSpawner* spawner) { return PathOf(spawner->Owner()); });
    for (const WildSpawner* spawner : spawners) {
        for (const Ref<Combatant>& monster : spawner->Spawned()) {
            // The size before the addition is the new entry's index. A deque leaves its elements
            // in place as it grows at the end.
            SharedMob& mob = mobs.emplace_back(*monster, static_cast<MobId>(mobs.size()));
            mob.died = monster->Died.Subscribe([this](Combatant& fallen) { OnMobDied(fallen); });
        }
    }
    clientLeft = NetBootstrap::Manager()->ClientLeft.Subscribe([this](ClientId gone) {
        if (!Refresh()) return;
        // Frees what the leaver held; `Freeze` ignores the monsters that others hold.
        for (SharedMob& mob : mobs) mob.Freeze(gone, false);
    });
    builtScene = Service<engine::Scenes>().ActiveId();
    nextFull = 0;
}

void SharedWild::Clear() {
    for (SharedMob& mob : mobs) {
        // The monster may have gone with its scene.
        if (mob.monster) RunLocally(mob);
    }
    mobs.clear();
    builtScene.reset();
    // Matches a new table, which has no puppets. If another device is the authority, `Refresh`
    // sees the difference and makes them right after `Build`.
    wasAuthority = true;
}

void SharedWild::SetAuthority(bool authority) {
    Log::Info("[Tirvast] Wild: {}",
              authority ? "this game now runs the map's monsters" : "monsters now come from the room");
    wasAuthority = authority;
    nextFull = 0;
    for (SharedMob& mob : mobs) {
        // Needed in both directions: it lets go of a remote player's hold before the role is given
        // up, and removes the puppet when the role is taken over.
        RunLocally(mob);
        if (!authority) mob.puppet.emplace(*mob.monster, mob.id);
    }
}

void SharedWild::RunLocally(SharedMob& mob) {
    mob.Thaw();
    if (!mob.puppet) return;
    mob.puppet->Release();
    mob.puppet.reset();
    // `Release` gives back its will but not its life.
    if (mob.monster->IsDead()) Run(ReviveOrphan(mob.monster));
}

void SharedWild::OwnerTick() {
    const int players = NetPresence::PlayersHere();
    // A newcomer has no states yet, so the next sending holds all monsters and not just the
    // changed ones.
    if (players > std::exchange(lastPlayers, players)) nextFull = 0;
    for (SharedMob& mob : mobs) mob.WatchLife();

    if (Time::Real() < nextSend) return;
    nextSend = Time::Real() + SendGap;
    const bool full = Time::Real() >= nextFull;
    if (full) nextFull = Time::Real() + FullGap;
    // Alone in the map nothing is sent, but the clocks run on.
    if (players > 1) SendStates(full);
}

void SharedWild::SendStates(bool all) {
    std::vector<std::vector<MobState>> packets;
    for (SharedMob& mob : mobs) {
        const auto state = mob.TakeState(all);
        if (!state) continue;
        // With 95 states the packets hold 40, 40 and 15.
        if (packets.empty() || packets.back().size() == StatesPerPacket) packets.emplace_back();
        packets.back().push_back(*state);
    }
    // All packets of one sending share a number, so that none of them makes another look stale.
    if (!packets.empty()) ++sendSeq;
    for (const auto& packet : packets) NetPresence::Me()->SendMobStates(packet, sendSeq);
}

void SharedWild::OnStates(const NetTamer& from, const std::vector<MobState>& states, std::uint16_t seq) {
    // The subtraction wraps at 16 bits. After 2, the number 65535 is 3 behind and stale, while 3
    // is 65535 behind and so counts as new. An equal number is 0 behind and passes, as it may be
    // the next packet of the same sending.
    const auto behind = static_cast<std::uint16_t>(lastSeq - seq);
    const bool stale = from.OwnerClient() == lastSeqFrom && behind > 0 && behind <= OldestStale;
    if (!from.OwnsRoom() || stale) return;
    lastSeqFrom = from.OwnerClient();
    lastSeq = seq;
    for (const MobState& state : states) {
        if (MobPuppet* puppet = PuppetOf(from, state.id)) puppet->Receive(state);
    }
}

void SharedWild::OnDied(const NetTamer& from, MobId id, const std::vector<ClientId>& credited) {
    if (MobPuppet* puppet = PuppetOf(from, id))
        puppet->ReceiveDeath(base::Contains(credited, NetPresence::Me()->OwnerClient()));
}

void SharedWild::OnBitten(const NetTamer& from, MobId id, float power, bool onPartner) {
    const auto* tamer = World::Current().Find<TamerCombat>();
    // `PuppetOf` has also checked the id, which makes the index below valid.
    if (!tamer || !PuppetOf(from, id)) return;
    // If the partner is no longer active here, the player takes the bite.
    Combatant* partner = onPartner ? tamer->ActivePartner() : nullptr;
    (partner ? *partner : tamer->Self()).TakeHit(mobs[id].monster, power);
}

void SharedWild::OnRemoteHit(const NetTamer& from, MobId id, int damage) {
    SharedMob* mob = Own(id);
    if (!mob || mob->monster->IsDead()) return;
    // Credit comes before the damage: if the hit kills, `AnnounceDeath` must find this player in
    // the account.
    mob->Credit(from.OwnerClient());
    mob->monster->ApplyDamage(from.StandIn(), damage);
}

void SharedWild::OnRemoteFreeze(const NetTamer& from, MobId id, bool on) {
    if (SharedMob* mob = Own(id)) mob->Freeze(from.OwnerClient(), on);
}

void SharedWild::OnRemoteCaptured(const NetTamer& from, MobId id) {
    if (SharedMob* mob = Own(id)) mob->Capture(from.OwnerClient());
}

SharedMob* SharedWild::Own(MobId id) {
    // `Refresh` comes first, since a message may arrive after the scene or the role has changed
    // but before the next frame. It may rebuild `mobs`, so the id is compared with the size
    // afterwards.
    return Refresh() && wasAuthority && id < mobs.size() ? &mobs[id] : nullptr;
}

MobPuppet* SharedWild::PuppetOf(const NetTamer& sender, MobId id) {
    const bool follows = sender.OwnsRoom() && Refresh() && !wasAuthority;
    return follows && id < mobs.size() ? &*mobs[id].puppet : nullptr;
}

SharedMob* SharedWild::Find(const Combatant& fighter) {
    if (!NetPresence::Shared()) return nullptr;
    const auto found = std::ranges::find(mobs, &fighter, [](const SharedMob& mob) { return mob.monster.Get(); });
    return found == mobs.end() ? nullptr : &*found;
}

// A puppet dies here only for a player whom it pays.
bool SharedWild::Credited(const Combatant& fallen) {
    const SharedMob* mob = Find(fallen);
    // A fighter outside the table counts as credited, so other kills are left as they are. For a
    // monster run here the player must have a share in it, or be capturing at this moment.
    if (!mob || mob->puppet || mob->Pays(NetPresence::Me()->OwnerClient())) return true;
    const auto* tamer = World::Current().Find<TamerCombat>();
    return tamer && tamer->IsCapturing();
}

bool SharedWild::DrivesRespawn() {
    return !NetPresence::Authority();
}

void SharedWild::OnAnyDamaged(const Combatant& victim, const Combatant* source, int damage, bool) {
    // A source with a `HitRelay` is left out, so its hits are neither reported nor credited to
    // this player.
    const bool ours = source && source->faction == Faction::Player && !source->HitRelay;
    SharedMob* mob = ours ? Find(victim) : nullptr;
    if (!mob) return;
    mob->puppet ? mob->puppet->OnLocalHit(damage) : mob->Credit(NetPresence::Me()->OwnerClient());
}

void SharedWild::OnMobDied(const Combatant& fallen) {
    // A puppet's death is checked for a capture to report, while that of a monster run here is
    // announced to the room.
    if (SharedMob* mob = Find(fallen)) mob->puppet ? mob->puppet->OnLocalDeath() : mob->AnnounceDeath();
}

}  // namespace game
