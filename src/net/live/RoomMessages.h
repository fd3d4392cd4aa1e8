#pragma once

#include "net/live/Wire.h"

// What a client and the relay say about rooms. docs/protocol.md has the rules.
namespace net {

/// One stay of one device in one room. It is random, and never 0 or `Nobody`.
using ClientId = std::uint64_t;
inline constexpr ClientId Nobody = ~ClientId{0};
/// As the address of a call: all in the room but its sender.
inline constexpr ClientId AllOthers = 0;

enum class Delivery : std::uint8_t { Reliable, Unreliable };

namespace RoomLimits {
inline constexpr std::size_t IdBytes = 128;
inline constexpr std::size_t Players = 64;
inline constexpr std::size_t Slots = 32;
inline constexpr std::size_t SlotBytes = 256;
inline constexpr std::size_t CallBytes = 2048;
}  // namespace RoomLimits

/// One piece of a player's state. The relay keeps the latest of each for those who come later.
struct Slot {
    std::uint8_t index = 0;
    Blob value;

    RECORD_FIELDS(index, value)
};

struct RoomMember {
    ClientId client = 0;
    std::string playerId;
    std::vector<Slot> state;

    RECORD_FIELDS(client, playerId, state)
};

struct JoinRoom {
    std::string id;
    std::uint8_t limit = 0;
    bool isPrivate = false;

    auto operator<=>(const JoinRoom&) const = default;

    RECORD_FIELDS(id, limit, isPrivate)
};

struct RejoinRoom {
    std::string id;

    RECORD_FIELDS(id)
};

struct LeaveRoom {
    ClientId client = 0;

    RECORD_FIELDS(client)
};

struct ListRooms {
    RECORD_FIELDS()
};

struct SetState {
    Delivery delivery{};
    std::vector<Slot> slots;

    RECORD_FIELDS(delivery, slots)
};

struct MakeCall {
    ClientId to = AllOthers;
    Delivery delivery{};
    Blob call;

    RECORD_FIELDS(to, delivery, call)
};

struct RoomJoined {
    std::string id;
    std::uint8_t limit = 0;
    ClientId you = 0;
    ClientId owner = 0;
    std::vector<RoomMember> others;

    RECORD_FIELDS(id, limit, you, owner, others)
};

/// The room lives on the node at this address: connect there, and ask again.
struct OtherNode {
    std::string url;

    RECORD_FIELDS(url)
};

struct RoomList {
    std::vector<std::string> ids;

    RECORD_FIELDS(ids)
};

struct MemberJoined {
    ClientId client = 0;
    std::string playerId;

    RECORD_FIELDS(client, playerId)
};

struct MemberLeft {
    ClientId client = 0;
    ClientId owner = 0;  // From now on.
    bool gone = false;   // Its connection ended: it did not leave, and its game may be no more.

    RECORD_FIELDS(client, owner, gone)
};

/// Another connection of the same player has taken this one's place in its room.
struct Displaced {
    RECORD_FIELDS()
};

struct StateChanged {
    ClientId from = 0;
    std::vector<Slot> slots;

    RECORD_FIELDS(from, slots)
};

struct CallMade {
    ClientId from = 0;
    Blob call;

    RECORD_FIELDS(from, call)
};

}  // namespace net
