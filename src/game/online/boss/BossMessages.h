/*
 * Sets the byte layout of boss cues and snapshots. Reading must take the same fields in the same
 * order as writing, because nothing in the stream names them.
 */
#pragma once

#include "engine/replication/NetTypes.h"
#include "game/boss/net/BossCue.h"
#include "game/boss/net/BossSnap.h"

// A boss's cues and snapshots as they travel.

/// 25 bytes, and 12 for each of its first 16 spots.
template <>
struct net::WireCodec<game::BossCue> {
    static constexpr std::int32_t MostSpots = 16;

    static void Write(WireWriter& writer, const game::BossCue& cue) {
        // The capped count is what gets written: a cue with 20 spots sends 16 and says 16, so the
        // reader stays in step.
        const std::int32_t count = std::min(static_cast<std::int32_t>(cue.spots.size()), MostSpots);
        writer(cue.kind, cue.seed, cue.pos, cue.yaw, count);
        for (std::int32_t i = 0; i < count; ++i) writer(cue.spots[i]);
    }
    static void Read(WireReader& reader, game::BossCue& cue) {
        reader(cue.kind, cue.seed, cue.pos, cue.yaw);
        // Clamped before it sizes the list: a count of -1 gives no spots and 1000 gives 16.
        cue.spots.resize(std::clamp(reader.Next<std::int32_t>(), 0, MostSpots));
        for (engine::Vec3& spot : cue.spots) reader(spot);
    }
};

/// 35 bytes, which its sequence number follows.
template <>
struct net::WireCodec<game::BossSnap> {
    static void Write(WireWriter& writer, const game::BossSnap& snap) { Visit(writer, snap); }
    static void Read(WireReader& reader, game::BossSnap& snap) { Visit(reader, snap); }

private:
    // One list of fields serves both directions, so they cannot drift apart.
    static void Visit(auto& wire, auto& snap) {
        wire(snap.pos, snap.yaw, snap.secs, snap.hp, snap.state, snap.phase2, snap.fighting, snap.target);
    }
};
