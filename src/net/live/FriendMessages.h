#pragma once

#include "base/Ticks.h"
#include "net/live/FixedText.h"

// What a client and the server say about friends. docs/protocol.md has the rules.
namespace net {

/// The `code` of a refused change.
namespace FriendErrors {
inline constexpr const char* AlreadyRelated = "already related";
inline constexpr const char* Blocked = "blocked";
inline constexpr const char* OwnLimit = "own limit";
inline constexpr const char* TheirLimit = "their limit";
}  // namespace FriendErrors

enum class Availability : std::uint8_t { Unknown, Online, Busy, Away, Invisible, Offline };

/// What a player is doing, in their own device's words.
struct FriendActivity {
    FixedText<60> Name;
    FixedText<60> Map;

    RECORD_FIELDS(Name, Map)
};

template <>
struct WireCodec<base::Ticks> {
    static void Write(WireWriter& writer, base::Ticks time) { writer(time.count()); }
    static void Read(WireReader& reader, base::Ticks& time) { time = base::Ticks(reader.Next<base::Ticks::rep>()); }
};

struct Presence {
    Availability availability = Availability::Offline;
    base::Ticks lastSeen{};  // When it was published; zero when it was not.
    FriendActivity activity;

    RECORD_FIELDS(availability, lastSeen, activity)
};

/// What another player is to this one: `Incoming` has asked to be a friend, and `Outgoing` has been asked.
enum class Relation : std::uint8_t { Friend, Incoming, Outgoing, Blocked, None };

struct Relationship {
    std::string playerId;
    Relation relation = Relation::None;
    std::string profileName;
    Presence presence;  // Only a friend's is told.

    RECORD_FIELDS(playerId, relation, profileName, presence)
};

struct StartFriends {
    RECORD_FIELDS()
};

enum class RelationChange : std::uint8_t {
    AddFriend,
    DeleteIncoming,
    DeleteOutgoing,
    DeleteFriend,
    AddBlock,
    DeleteBlock
};

struct ChangeRelation {
    RelationChange change{};
    FixedText<60> playerId;

    RECORD_FIELDS(change, playerId)
};

struct PublishPresence {
    Availability availability{};
    FriendActivity activity;

    RECORD_FIELDS(availability, activity)
};

struct Roster {
    std::vector<Relationship> relationships;

    RECORD_FIELDS(relationships)
};

struct RelationChanged {
    Relationship now;
    bool byYou = false;

    RECORD_FIELDS(now, byYou)
};

struct PresenceChanged {
    std::string playerId;
    Presence presence;

    RECORD_FIELDS(playerId, presence)
};

}  // namespace net
