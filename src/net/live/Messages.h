#pragma once

#include "net/live/FriendMessages.h"
#include "net/live/RoomMessages.h"

// All that travels over the live connection. A message's place in its variant is its number on the wire.
namespace net {

/// The server takes no longer WebSocket message. Each holds one or more `ClientMessage`s.
inline constexpr std::size_t MostClientBytes = 16 * 1024;

/// Its answer comes after all that the server had for this client.
struct Sync {
    RECORD_FIELDS()
};

using Question =
    std::variant<Sync, JoinRoom, RejoinRoom, LeaveRoom, ListRooms, StartFriends, ChangeRelation, PublishPresence>;

struct Ask {
    std::uint32_t number = 0;
    Question question;

    RECORD_FIELDS(number, question)
};

using ClientMessage = std::variant<Ask, SetState, MakeCall>;

struct Done {
    RECORD_FIELDS()
};

struct Refusal {
    std::string message;
    std::string code;

    RECORD_FIELDS(message, code)
};

using Answer = std::variant<Done, Refusal, RoomJoined, RoomList, Roster, OtherNode>;

struct Reply {
    std::uint32_t number = 0;
    Answer answer;

    RECORD_FIELDS(number, answer)
};

using ServerMessage =
    std::variant<Reply, MemberJoined, MemberLeft, Displaced, StateChanged, CallMade, RelationChanged, PresenceChanged>;

}  // namespace net
