/*
 * Runs the player's friends, requests, mutes and blocks on top of the live friends service and a
 * local memory. Tick starts the service once the cloud is ready, and OnStarted then subscribes to
 * its news, copies its blocks into the memory and publishes the player's presence, which Tick
 * renews. Mutes and blocks are kept in the memory, so they work without the service, while
 * friendships and requests are known only once it is ready. Changed is raised after local changes
 * and the service's own, so that listeners can read the state again.
 */
#include "game/online/social/Social.h"

#include "base/Lists.h"
#include "base/Text.h"
#include "engine/platform/WallClock.h"
#include "game/account/AccountService.h"
#include "game/account/CloudSync.h"
#include "game/online/chat/NetChat.h"
#include "game/online/room/NetPresence.h"
#include "game/online/room/RoomNames.h"
#include "game/online/social/SocialMemory.h"
#include "game/online/social/SocialParty.h"
#include "net/Http.h"
#include "net/Protocol.h"
#include "net/live/Link.h"
#include "net/live/LiveServices.h"

namespace game {
namespace {

using net::Availability, net::Relation;

constexpr double PresenceSeconds = 60;
constexpr std::chrono::minutes PresenceLife{3};

struct Wording {
    std::string_view key, th, en;
};
constexpr Wording Maps[] = {{"forest", "ป่าแห่งความลับ", "Forest of Secrets"},
                            {"capital", "เมืองหลวง", "Capital"},
                            {"volcano", "ภูเขาไฟ", "Volcano"}};
constexpr Wording Refusals[] = {{net::FriendErrors::AlreadyRelated, "ส่งไปแล้ว", "already sent"},
                                {net::FriendErrors::Blocked, "ถูกบล็อก", "blocked"},
                                {net::FriendErrors::OwnLimit, "เพื่อนเต็มแล้ว", "friend list is full"},
                                {net::FriendErrors::TheirLimit, "เพื่อนของเขาเต็มแล้ว", "their friend list is full"}};

// With all of these unset, Tick may start the service. An error stops further starts until
// RetryFriends clears it.
struct FriendsLink {
    bool ready = false, starting = false;
    std::optional<std::string> error;
    double nextPresenceAt = 0;
    Subscriptions listening;
};

FriendsLink& Link() {
    return Service<FriendsLink>();
}

SocialMemory& Memory() {
    return Service<SocialMemory>();
}

net::Friends& Friends() {
    return CloudSync::Live().friends;
}

bool Is(std::string_view id, Relation relation) {
    // Testing ready first keeps the service from being asked before it has started, when each
    // relation reads as false.
    return Link().ready && Friends().RelationTo(id) == relation;
}

std::string DisplayName(const net::Relationship& other) {
    // The published name is offered to the memory first, so the lookup below can already find it.
    // The profile name and then a general word stand in when nothing is remembered.
    Social::RememberName(other.playerId, NetChat::Clean(other.presence.activity.Name.Text()));
    std::string name = Memory().NameOf(other.playerId);
    if (name.empty()) name = NetChat::Clean(other.profileName);
    return name.empty() ? Loc::T("เทมเมอร์", "Tamer") : name;
}

bool IsOnline(const net::Presence& presence) {
    constexpr Availability Present[] = {Availability::Online, Availability::Busy, Availability::Away};
    // A last-seen time of zero counts as unknown, not as old. Otherwise a player seen 200 seconds
    // ago is offline, whatever their availability says, and one seen exactly 180 seconds ago is
    // not.
    const bool stale = presence.lastSeen.count() != 0 && engine::WallClock::UtcNow() - presence.lastSeen > PresenceLife;
    return base::Contains(Present, presence.availability) && !stale;
}

void TellFriendship(const std::string& name) {
    NetChat::SystemLine(Loc::T(name + " เป็นเพื่อนกับคุณแล้ว", "You and " + name + " are now friends."));
}

/// The service's refusals by their code; a failure on the way there by its message.
void TellFailure(const std::string& what, const base::Error& error) {
    const Wording* known = base::Find(Refusals, error.code, &Wording::key);
    const bool refused = !error.code.empty() && error.code != net::NetworkFailure;
    const std::string& unknown = refused ? error.code : error.message;
    // A code without wording in the table is shown as it is.
    NetChat::SystemLine(fmt::format("{} ({})", what, known ? Loc::T(known->th, known->en) : unknown));
}

/// For a change whose failure the player need not see. One cut short by the game's closing has not gone wrong.
void WarnIfFailed(const Task<>& change, std::string_view prefix = "") {
    // The prefix is kept as a view until the change ends, so it must live that long; the callers
    // here pass literals.
    change.Then([prefix](const base::Result<>& outcome) {
        if (!outcome && outcome.error().code != net::Link::Closing)
            Log::Warning("{}{}", prefix, outcome.error().message);
    });
}

// Only a new friendship and a request to this player are news to them.
void OnRelationship(const net::Relationship& other) {
    const std::string name = DisplayName(other);
    if (other.relation == Relation::Friend) return TellFriendship(name);
    if (other.relation != Relation::Incoming) return;
    // A blocked player's request is turned down without a word to this player.
    if (Social::IsBlocked(other.playerId)) return Social::Decline(other.playerId);
    NetChat::SystemLine(Loc::T(name + " ขอเป็นเพื่อนกับคุณ เปิดแท็บเพื่อนเพื่อตอบรับ",
                               name + " sent you a friend request. Open the Friends tab to answer."));
}

/// A dungeon run's key names its private room, which is nobody else's to know.
std::string MapToPublish() {
    const std::string key = NetPresence::MapKey();
    return RoomNames::IsDungeon(key) ? "" : key;
}

void PushPresence() {
    // Set before the outcome is known, so a failed update also waits the full minute instead of
    // being repeated on the next Tick.
    Link().nextPresenceAt = Time::Real() + PresenceSeconds;
    WarnIfFailed(Friends().Publish(Availability::Online, {AccountService::PlayerName(), MapToPublish()}),
                 "[Tirvast] Presence not updated: ");
}

void OnStarted(const base::Result<>& outcome) {
    FriendsLink& link = Link();
    link.starting = false;
    link.ready = outcome.has_value();
    if (link.ready) {
        link.listening += Friends().Added.Subscribe(OnRelationship);
        link.listening += Friends().Changed.Subscribe([] { Social::Changed.Raise(); });
        // Blocks are only added here. One that exists just in the memory stays, though the service
        // doesn't list it.
        for (const net::Relationship& other : Friends().All()) {
            if (other.relation == Relation::Blocked) Memory().blocked.Set(other.playerId, true);
        }
        PushPresence();
    } else {
        link.error = outcome.error().message;
        Log::Warning("[Tirvast] Friends service unavailable: {}", *link.error);
    }
    Social::Changed.Raise();
}

}  // namespace

void Social::Tick() {
    FriendsLink& link = Link();
    if (link.ready) {
        if (Time::Real() >= link.nextPresenceAt) PushPresence();
    } else if (!link.starting && !link.error && CloudSync::Ready()) {
        // Set before Start, so that a later Tick can't start the service twice, and an outcome
        // that came at once would not have its reset overwritten.
        link.starting = true;
        Friends().Start().Then(OnStarted);
    }
}

bool Social::FriendsReady() {
    return Link().ready;
}

bool Social::FriendsStarting() {
    return Link().starting;
}

const std::optional<std::string>& Social::FriendsError() {
    return Link().error;
}

void Social::RetryFriends() {
    // Starts nothing itself: the next Tick does, provided that the cloud is ready.
    Link().error.reset();
}

std::vector<FriendView> Social::List() {
    std::vector<FriendView> rows;
    if (!FriendsReady()) return rows;
    for (const net::Relationship& other : Friends().All()) {
        rows.push_back({.Id = other.playerId,
                        .Name = DisplayName(other),
                        .Map = other.presence.activity.Map.Text(),
                        .Online = IsOnline(other.presence),
                        .Type = other.relation});
    }
    // Groups rows by relation in the enum's order. Within a group, those online come first,
    // because false sorts before true, and then names go by their UTF-16 units.
    std::ranges::sort(rows, {},
                      [](const FriendView& row) { return std::tuple(row.Type, !row.Online, base::ToUtf16(row.Name)); });
    return rows;
}

std::string Social::MapLabel(std::string_view mapKey) {
    const Wording* map = base::Find(Maps, mapKey, &Wording::key);
    // An empty or unknown key reads as just online, which is also what friends of a player in a
    // dungeon see.
    return map ? Loc::T(map->th, map->en) : Loc::T("ออนไลน์", "Online");
}

bool Social::IsFriend(std::string_view id) {
    return Is(id, Relation::Friend);
}

bool Social::RequestSent(std::string_view id) {
    return Is(id, Relation::Outgoing);
}

bool Social::IsMuted(std::string_view id) {
    return Memory().muted.Has(id);
}

bool Social::IsBlocked(std::string_view id) {
    // Either source is enough, so a block holds before the service is ready, and one lifted
    // locally lasts until the service drops it too.
    return Memory().blocked.Has(id) || Is(id, Relation::Blocked);
}

void Social::AddFriend(const std::string& id, const std::string& name) {
    if (!FriendsReady())
        return NetChat::SystemLine(Loc::T("ระบบเพื่อนยังไม่พร้อม ลองใหม่ภายหลัง", "Friends aren't available right now."));
    RememberName(id, name);
    Friends().AddFriend(id).Then([name](const base::Result<Relation>& now) {
        if (!now) return TellFailure(Loc::T("ส่งคำขอเป็นเพื่อนไม่สำเร็จ", "Couldn't send the friend request."), now.error());
        // The service may answer that the two are friends already, in which case no request is
        // left to announce.
        if (*now == Relation::Friend) return TellFriendship(name);
        NetChat::SystemLine(Loc::T("ส่งคำขอเป็นเพื่อนถึง " + name + " แล้ว", "Friend request sent to " + name + "."));
    });
}

void Social::Accept(const std::string& id) {
    // Accepting is the same call as asking: adding someone whose request is waiting answers it.
    // Only a failure is told here.
    Friends().AddFriend(id).Then([](const base::Result<Relation>& now) {
        if (!now) TellFailure(Loc::T("ตอบรับไม่สำเร็จ", "Couldn't accept."), now.error());
    });
}

void Social::Decline(const std::string& id) {
    WarnIfFailed(Friends().DeleteIncoming(id));
}

void Social::Cancel(const std::string& id) {
    WarnIfFailed(Friends().DeleteOutgoing(id));
}

void Social::RemoveFriend(const std::string& id) {
    WarnIfFailed(Friends().DeleteFriend(id));
}

void Social::SetMuted(const std::string& id, bool on) {
    if (id.empty()) return;
    Memory().muted.Set(id, on);
    Changed.Raise();
}

void Social::SetBlocked(const std::string& id, const std::string& name, bool on) {
    if (id.empty()) return;
    RememberName(id, name);
    Memory().blocked.Set(id, on);
    // The local block and the party's forgetting come first and don't depend on the service. If
    // the service isn't ready or refuses, the choice still holds on this device, and a refusal is
    // only logged.
    if (on) SocialParty::ForgetMember(id);
    Changed.Raise();
    if (!FriendsReady()) return;
    WarnIfFailed(on ? Friends().AddBlock(id) : Friends().DeleteBlock(id),
                 "[Tirvast] Block change not saved on the Friends service: ");
}

void Social::RememberName(const std::string& id, const std::string& name) {
    Memory().RememberName(id, name);
}

}  // namespace game
