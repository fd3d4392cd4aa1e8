/*
 * Declares both directions of the boss traffic: the IBossNet overrides, through which the local
 * fight sends and asks, and the handlers that take what other players sent.
 */
#pragma once

#include "game/boss/net/IBossNet.h"
#include "game/online/room/NetPresence.h"

namespace game {

/// Carries a boss fight between the players of a dungeon's room. Its owner runs the real boss.
class BossNet final : public Component, public IBossNet {
public:
    // Does nothing if the instance exists already.
    static void Ensure();
    static BossNet* Instance() { return instance; }

    void OnCreate() override;
    void OnDestroy() override;

    bool Active() const override;
    // Outside a shared dungeon the local game is the authority, so a lone player runs the boss.
    bool Authority() const override { return !Active() || NetPresence::Authority(); }
    int OthersHere() const override { return NetPresence::OthersHere(); }
    void Cue(const BossCue& cue) override;
    void Snapshot(const BossSnap& snap) override;
    void Hit(int damage) override;
    void Start() override;
    void Perfect() override;
    void Down(bool down) override;
    bool AllDown(bool meDown) const override;
    void Targets(std::vector<Combatant*>& into) const override;
    // The id names a player and not a fighter, so each machine can resolve it to its own body for
    // that player.
    std::uint64_t IdOf(const Combatant* target) const override;
    Combatant* Resolve(std::uint64_t id) const override;

    void OnCue(const NetTamer& from, const BossCue& cue) const;
    void OnSnap(const NetTamer& from, const BossSnap& snap, std::uint16_t seq);
    void OnHit(const NetTamer& from, int damage) const;
    void OnStartAsked() const;
    void OnPerfect() const;

private:
    // Authority alone would not do, as it is also true while inactive, when messages have to be
    // ignored.
    bool Runs() const { return Active() && Authority(); }
    bool Follows(const NetTamer& sender) const;

    static inline Ref<BossNet> instance;

    // `lastSeq` means something only together with `lastSeqFrom`, because senders count on their
    // own.
    std::uint16_t sendSeq = 0, lastSeq = 0;
    ClientId lastSeqFrom = net::Nobody;
};

}  // namespace game
