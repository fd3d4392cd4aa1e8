// What the arena sends to and takes from the room, and whom the boss goes after.

#include "game/boss/arena/BossArena.h"

#include "game/boss/behaviour/SpermCellBoss.h"

namespace game {
namespace {

constexpr double SnapshotSeconds = .2;
/// The boss prefers near players without always taking the nearest, and keeps to its choice for a while.
constexpr float LeastWhim = .55f, MostWhim = 1.45f;
constexpr float LeastStickSeconds = 6.f, MostStickSeconds = 10.f;

}  // namespace

void BossArena::ConnectBoss() {
    // The provider holds a Ref, so a boss that outlasts the arena gets no target instead of a
    // dangling one.
    boss->TargetProvider = [arena = Ref<BossArena>(this)] { return arena ? arena->GetTarget() : nullptr; };
    subscriptions += boss->Self().Died.Subscribe([this](Combatant&) { bossDead = true; });
    subscriptions +=
        boss->Self().Damaged.Subscribe([this](Combatant* attacker, int damage) { SendHit(attacker, damage); });
    // Only the authority passes cues on, since the other copies replay them; a perfect dodge is
    // reported by whichever copy saw it.
    subscriptions += boss->Cued.Subscribe([](const BossCue& cue) {
        if (Networked() && Auth()) Net->Cue(cue);
    });
    subscriptions += boss->PerfectDodged.Subscribe([] {
        if (Networked()) Net->Perfect();
    });
}

// Acts only when this copy turns from puppet into authority. The start time is rebuilt from the
// last snapshot: if that said 40 seconds, the start is set 40 seconds before now, and the room's
// count runs on.
void BossArena::FollowAuthority() {
    const bool wasPuppet = std::exchange(boss->Puppet, !Auth());
    if (!wasPuppet || boss->Puppet) return;
    // One who joined late may have had no cue yet.
    if (fighting && !ending) boss->Wake();
    if (boss->Current() != BossState::Dormant) bossStartAt = Time::Now() - netSnap.secs;
}

void BossArena::SendSnapshot() {
    // Runs on the real clock, so the slow motion of a victory doesn't thin out the snapshots.
    if (Time::Real() < nextSnap) return;
    nextSnap = Time::Real() + SnapshotSeconds;
    const BossState state = boss->Current();
    const bool awake = state != BossState::Dormant && state != BossState::Dead;
    Net->Snapshot({.pos = boss->Owner().Position(),
                   .yaw = boss->Owner().Yaw(),
                   .hp = boss->Self().Hp(),
                   .state = std::to_underlying(state),
                   .phase2 = boss->Phase2,
                   .target = Net->IdOf(GetTarget()),
                   .fighting = awake,
                   .secs = awake ? static_cast<float>(Time::Now() - bossStartAt) : 0.f});
}

// Only a puppet sends hits, as the authority's land on the boss directly. Relayed hits and those
// of other factions are left out. If the puppet stands at 1 HP and the last snapshot said 300, a
// hit of 40 goes out as 300, enough to finish the boss.
void BossArena::SendHit(const Combatant* attacker, int damage) const {
    if (Auth() || !attacker || attacker->HitRelay || attacker->faction != Faction::Player) return;
    // A puppet is held at 1 HP, so the amount of a killing blow is cut short.
    Net->Hit(boss->Self().Hp() <= 1 ? std::max({damage, netSnap.hp, 1}) : damage);
}

void BossArena::SetDown(bool value) {
    down = value;
    if (Net) Net->Down(value);
}

void BossArena::ReceiveCue(const BossCue& cue) {
    if (BossArena* arena = Ready(); arena && !Auth()) arena->OnCue(cue);
}

// A wipe runs the whole defeat only for a player who is in the fight; otherwise, or when an ending
// is already running, just the boss is reset. An intro during the cooldown doesn't draw the player
// in, but the boss still plays it.
void BossArena::OnCue(const BossCue& cue) {
    if (cue.kind == BossCue::CueWipe) {
        bossDead = netSnap.fighting = false;
        if (!fighting || ending) return ResetBoss();
        Run(DefeatRoutine());
        return;
    }
    if (cue.kind == BossCue::CueDeath) bossDead = true;
    if (cue.kind == BossCue::CueIntro && Time::Now() > cooldownUntil) Run(StartFight());
    boss->PlayCue(cue);
}

void BossArena::ReceiveSnapshot(const BossSnap& snap) {
    BossArena* arena = Ready();
    if (!arena || Auth()) return;
    // Read before the new snapshot overwrites it.
    const float fought = arena->netSnap.secs;
    arena->netSnap = snap;
    // A dead boss reports no time, and the claim needs the last that it did.
    if (snap.state == std::to_underlying(BossState::Dead)) arena->netSnap.secs = fought;
    arena->boss->ApplySnapshot(snap.pos, snap.yaw, snap.hp, snap.phase2);
}

void BossArena::ReceiveHit(Combatant* standIn, int damage) {
    BossArena* arena = Ready();
    if (arena && Auth() && arena->boss->Current() != BossState::Dormant)
        arena->boss->Self().ApplyDamage(standIn, damage);
}

// StartFight gives up when this player has no partner ready, so BeginBoss is called separately and
// the room's boss still begins.
void BossArena::ReceiveStart() {
    BossArena* arena = Ready();
    if (!arena || !Auth() || arena->bossDead || arena->ending) return;
    arena->Run(arena->StartFight());
    arena->BeginBoss();
}

void BossArena::ReceivePerfect() {
    if (BossArena* arena = Ready()) arena->boss->RemotePerfect();
}

// Single play has one possible target, and a puppet repeats the authority's choice. The authority
// keeps its own for 6 to 10 seconds, or until that fighter can no longer be targeted.
Combatant* BossArena::GetTarget() {
    if (!Networked()) return Mine();
    if (!Auth()) return Net->Resolve(netSnap.target);
    if (!Targetable(sticky) || Time::Now() >= stickyUntil) {
        sticky = ChooseTarget();
        stickyUntil = Time::Now() + Random().Range(LeastStickSeconds, MostStickSeconds);
    }
    return sticky;
}

// The list starts with Mine(), which is null while the local partner is down, so every entry is
// tested before use. The result is null when nobody qualifies.
Combatant* BossArena::ChooseTarget() const {
    std::vector<Combatant*> candidates{Mine()};
    Net->Targets(candidates);

    Combatant* chosen = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (Combatant* candidate : candidates) {
        if (!Targetable(candidate)) continue;
        // The whim scales the squared distance. A fighter at 10 scores 55 to 145 and one at 16
        // about 141 to 371, so the farther one wins now and then; from 17 on, at 159 or more, it
        // can't.
        const float score =
            SquaredLength(candidate->Position() - boss->Owner().Position()) * Random().Range(LeastWhim, MostWhim);
        if (score >= best) continue;
        best = score;
        chosen = candidate;
    }
    return chosen;
}

}  // namespace game
