#pragma once

#include "game/online/room/NetPresence.h"
#include "net/live/Rooms.h"

namespace game {

/// Decides once a second which room the player should be in, takes them there, and tries again after a failure.
class NetPresence::Runner final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

    net::RoomHandle Session;
    /// The map keys of that room, and of the one that the last check wanted.
    std::string sessionMap, Wanted;

private:
    /// Nothing while the room holds.
    std::optional<std::string> LossReason() const;
    void Lose(const std::string& reason);
    void NoticeLoss();
    Routine NoticeLossIfStillPlaying();
    net::RoomHandle GiveUpSession();
    void Notice(std::string_view th, std::string_view en);
    void OnResumed();

    Routine Switch(std::string map);
    void Fail(const std::string& map, const std::string& message);
    Routine Join(std::string map, int generation, base::Promise<> outcome);
    void Accept(const std::string& map, net::RoomHandle room);

    RunningRoutine switching, leaving, confirming;
    /// A join that outlives its switch finds this changed, and gives back the room that it got.
    int joinGen = 0;
    /// The rooms of an earlier run have been left.
    bool cleaned = false;

    std::string failedMap;
    int quickLosses = 0, joinFails = 0;
    /// On the real clock.
    double nextCheck = 0, retryAt = 0, joinedAt = 0, nextNotice = 0;
    Subscriptions subscriptions;
};

}  // namespace game
