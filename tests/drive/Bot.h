#pragma once

#include "drive/Session.h"
#include "engine/replication/Motion.h"
#include "net/live/LiveServices.h"

namespace test {

/// A player with no game behind them, on a session's server: one of a crowd, or one who sends what no game would.
class Bot {
public:
    /// Some variables and calls of `game::NetTamer`, by their numbers on the wire.
    enum class Slot : std::uint8_t { Motion, Name, Gender, Costume, Partner, PartnerForm };
    enum class Call : std::uint8_t {
        BossCue,
        BossSnap,
        Say = 6,
        Skill = 9,
        MobStates = 12,
        MobFreeze = 14,
        MobCaptured,
        MobDied,
        Bite
    };

    /// Signs in as a new guest, enters the room and appears there.
    Bot(Session& session, const std::string& roomId, const std::string& name, const engine::Vec3& position = {});

    net::ClientId Client() const { return live.rooms.Current()->me; }

    template <class T>
    void Set(Slot slot, const T& value) {
        live.rooms.Send(net::SetState{.slots = {{std::to_underlying(slot), {net::Pack(value)}}}});
        Sync();
    }
    template <class... Args>
    void Send(Call call, const Args&... args) {
        live.rooms.Send(
            net::MakeCall{net::AllOthers, net::Delivery::Reliable, {net::Pack(std::to_underlying(call), args...)}});
        Sync();
    }
    /// With the partner at their side.
    void StandAt(const engine::Vec3& position, float yaw = 0.f);

private:
    /// Until the server has relayed all that was sent.
    void Sync();

    TemporaryFolder data;
    net::Accounts accounts;
    net::LiveServices live{accounts};
};

}  // namespace test
