#pragma once

#include "net/live/Link.h"

namespace net {

/// The signed-in player's friends, requests and blocks. Once started it stays current by itself, through lost
/// connections and changes of account. An operation ends after the list has changed; a refusal's code is one of
/// `FriendErrors` or `ErrorCodes`. Main thread only.
class Friends {
public:
    explicit Friends(Link& link);

    base::Task<> Start();
    /// Once a frame.
    void Tick(float realSeconds);

    const std::vector<Relationship>& All() const { return relationships; }
    Relation RelationTo(std::string_view playerId) const;

    /// Asks, or accepts: gives `Outgoing` or `Friend`.
    base::Task<Relation> AddFriend(std::string playerId);
    base::Task<> DeleteIncoming(const std::string& playerId) {
        return Change(RelationChange::DeleteIncoming, playerId);
    }
    base::Task<> DeleteOutgoing(const std::string& playerId) {
        return Change(RelationChange::DeleteOutgoing, playerId);
    }
    base::Task<> DeleteFriend(const std::string& playerId) { return Change(RelationChange::DeleteFriend, playerId); }
    /// Also ends a friendship and both players' requests.
    base::Task<> AddBlock(const std::string& playerId) { return Change(RelationChange::AddBlock, playerId); }
    base::Task<> DeleteBlock(const std::string& playerId) { return Change(RelationChange::DeleteBlock, playerId); }

    base::Task<> Publish(Availability availability, FriendActivity activity);

    /// Another player has asked, or accepted.
    base::Event<const Relationship&> Added;
    /// After any change of the list or of a presence in it.
    base::Event<> Changed;

private:
    static constexpr float RetrySeconds = 4.f;

    base::Task<> Fetch();
    void Resume();
    base::Task<> Change(RelationChange change, const std::string& playerId);
    void Adopt(std::vector<Relationship> fetched);
    void Hear(const RelationChanged& change);
    void Hear(const PresenceChanged& change);
    void Hear(const auto&) {}

    Link& link;
    std::vector<Relationship> relationships;
    std::string listOwner;
    std::optional<PublishPresence> published;
    bool started = false;
    bool listening = false;  // The open connection has asked for the list.
    float retryIn = 0.f;
    base::Subscriptions subscriptions;
};

}  // namespace net
