/*
 * Works out once a second which room the player should be in, and starts a Switch when that
 * differs from the room held. Switch leaves the old room, readies the network manager and runs
 * Join, which passes the room it gets to Accept. A lost session goes through Lose and a failed
 * join through Fail; both note the map and a time before which it isn't tried again. Session and
 * sessionMap are set together in Accept and cleared together in GiveUpSession.
 */
#include "game/online/room/NetPresenceRunner.h"

#include "base/Text.h"
#include "engine/platform/Application.h"
#include "game/account/AccountService.h"
#include "game/account/CloudSync.h"
#include "game/account/ServerSync.h"
#include "game/boss/BossDungeon.h"
#include "game/field/movement/TamerMotor.h"
#include "game/online/boss/BossNet.h"
#include "game/online/chat/ChatWindow.h"
#include "game/online/chat/NetChat.h"
#include "game/online/panel/SocialPanel.h"
#include "game/online/room/NetBootstrap.h"
#include "game/online/room/RoomNames.h"
#include "game/online/social/Social.h"
#include "game/online/social/SocialParty.h"
#include "game/online/wild/SharedWild.h"
#include "game/story/PrologueDirector.h"
#include "net/live/LiveServices.h"

namespace game {
namespace {

constexpr double CheckSeconds = 1, NoticeGapSeconds = 20, SpawnSeconds = 15;
constexpr float JoinSeconds = 25.f, IdleSeconds = 5.f;
/// A room that is lost sooner than this after its join lengthens the wait.
constexpr double QuickLossSeconds = 30;
constexpr double LossWaitStep = 3, LongestLossWait = 15, FailWaitStep = 4, LongestFailWait = 20;
constexpr int ShownErrorLength = 60;

net::Rooms& Rooms() {
    return CloudSync::Live().rooms;
}

std::string WantedMap() {
    const bool signedIn = ServerSync::Active && AccountService::IsLoggedIn() && CloudSync::Ready();
    // The story hides the map's monsters, which a room's owner has to run for everyone.
    const bool playing = TamerMotor::Find() && !World::Current().Find<PrologueDirector>();
    return signedIn && playing ? RoomNames::KeyOfActiveScene() : "";
}

void TendOnlineParts() {
    ChatWindow::EnsureInHud();
    SharedWild::Ensure();
    SocialPanel::EnsureInHud();
    Social::Tick();
    SocialParty::Refresh();
    BossNet::Ensure();
}

// Only the message is put in lower case, so the words must be given in lower case to match.
bool Mentions(std::string_view message, std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words, [lower = base::ToLower(message)](auto word) { return lower.contains(word); });
}

Routine Leave(net::RoomHandle room) {
    const base::Result<> left = co_await Rooms().Leave(room);
    if (!left) Log::Warning("[Tirvast] Presence: leave failed: {}", left.error().message);
}

Routine LeaveStaleRooms() {
    const auto ids = co_await Rooms().JoinedIds();
    if (!ids) co_return Log::Info("[Tirvast] Presence: couldn't list old rooms: {}", ids.error().message);
    // A seat may be another device's, which only the game that plays the account may take.
    if (!ids->empty() && !(co_await ServerSync::StillPlaying()).value_or(false)) co_return;
    for (const std::string& id : *ids) {
        // Leaving takes a handle and only an id is known here, so the room is joined again first.
        const auto room = co_await Rooms().Reconnect(id);
        if (!room) {
            Log::Info("[Tirvast] Presence: old room {} already gone: {}", id, room.error().message);
            continue;
        }
        co_await Leave(*room);
        Log::Info("[Tirvast] Presence: left a room from an earlier run ({})", id);
    }
}

}  // namespace

void NetPresence::Runner::Describe(Fields& fields) {
    fields.Shown("wanted", Wanted);
    fields.Shown("room", Room());
}

void NetPresence::Runner::OnCreate() {
    engine::Application& application = engine::Application::Current();
    subscriptions += application.PauseChanged.Subscribe([this](bool paused) {
        if (!paused) OnResumed();
    });
    subscriptions += application.Quitting.Subscribe([this] {
        if (Session) Rooms().Leave(GiveUpSession());
    });
    subscriptions += Rooms().Vanished.Subscribe(&SocialParty::Vanished);
}

void NetPresence::Runner::OnFrame() {
    // While a switch or a seat check runs, losses aren't looked for either; they wait for the
    // first check afterwards.
    if (Time::Real() < nextCheck || switching || confirming) return;
    nextCheck = Time::Real() + CheckSeconds;
    if (const auto reason = LossReason()) return Lose(*reason);

    Wanted = WantedMap();
    if (!Wanted.empty()) TendOnlineParts();
    // The wait holds only for the map that failed. Travelling to another map, or wanting no room
    // at all, is acted on at once.
    const bool backingOff = !Wanted.empty() && Wanted == failedMap && Time::Real() < retryAt;
    if (Wanted != sessionMap && !backingOff) switching = Run(Switch(Wanted));
}

std::optional<std::string> NetPresence::Runner::LossReason() const {
    if (!Session) return std::nullopt;
    const engine::NetSession* manager = NetBootstrap::Manager();
    if (!manager) return "no manager";
    if (!manager->Listening()) return manager->DisconnectReason();
    // The player may take a while to appear after the join, so its absence counts as a loss only
    // after 15 seconds.
    if (!Me() && Time::Real() - joinedAt > SpawnSeconds) return "own player never spawned";
    return std::nullopt;
}

void NetPresence::Runner::Lose(const std::string& reason) {
    Log::Info("[Tirvast] Presence: lost the room {} ({})", Session->id, reason);
    // The map and the session's id are read before GiveUpSession clears them both.
    failedMap = sessionMap;
    quickLosses = Time::Real() - joinedAt < QuickLossSeconds ? quickLosses + 1 : 0;
    // A room lost after 30 seconds or more is retried in 3 seconds. Quick losses in a row wait 6,
    // 9, 12 and then 15 seconds, where the limit holds.
    retryAt = Time::Real() + std::min(LossWaitStep * (quickLosses + 1), LongestLossWait);
    leaving = Run(Leave(GiveUpSession()));
    // Taking the seat back at once would only move the fight: the game that no longer plays the account is told so.
    if (reason == net::Rooms::TakenElsewhere) {
        confirming = Run(NoticeLossIfStillPlaying());
    } else {
        NoticeLoss();
    }
}

void NetPresence::Runner::NoticeLoss() {
    Notice("หลุดจากห้องออนไลน์ กำลังเชื่อมต่อใหม่…", "Lost the online room, reconnecting…");
}

Routine NetPresence::Runner::NoticeLossIfStillPlaying() {
    // A check that fails counts as no, so the player is told nothing.
    if ((co_await ServerSync::StillPlaying()).value_or(false)) NoticeLoss();
}

net::RoomHandle NetPresence::Runner::GiveUpSession() {
    // With the key empty, the next check sees that the wanted map differs and can start a new
    // switch.
    sessionMap.clear();
    return std::exchange(Session, nullptr);
}

void NetPresence::Runner::Notice(std::string_view th, std::string_view en) {
    // A notice inside the 20-second gap is dropped, not kept for later.
    if (Time::Real() < nextNotice) return;
    nextNotice = Time::Real() + NoticeGapSeconds;
    NetChat::SystemLine(Loc::T(th, en));
}

void NetPresence::Runner::OnResumed() {
    // The next frame checks at once, and a longer retry wait is cut to one second.
    nextCheck = 0;
    retryAt = std::min(retryAt, Time::Real() + CheckSeconds);
}

Routine NetPresence::Runner::Switch(std::string map) {
    if (Session) co_await Leave(GiveUpSession());
    if (map.empty()) co_return;
    // Lose starts its own leave without waiting for it, so the new join holds back until that one
    // is through.
    co_await Until([this] { return !leaving; });
    if (const auto made = NetBootstrap::EnsureManager(); !made) co_return Fail(map, made.error().message);
    // Gives the manager up to five seconds to stop listening to the old room, then goes on either
    // way.
    co_await engine::UntilWithin(IdleSeconds, [] { return !NetBootstrap::Manager()->Listening(); });

    const base::Promise<> outcome;
    const Task<> join = outcome.GetTask();
    // Join runs on its own and reports through the promise, so the wait below can time out while
    // the join is still under way.
    Run(Join(map, ++joinGen, outcome));
    co_await engine::DoneWithin(JoinSeconds, join);
    if (!join.Done()) {
        // A join started as generation 7 now finds 8, so a room that it gets late is left again
        // instead of accepted.
        ++joinGen;
        NetBootstrap::Reset();
        co_return Fail(map, "join timed out");
    }
    if (join.Faulted()) co_return Fail(map, join.Outcome().error().message);

    // Clears the failed map and so its wait. It is a rejoin only if this same map had failed
    // before, and the notice also needs a session, because Join can finish without one.
    const bool rejoin = std::exchange(failedMap, {}) == map;
    if (rejoin && Session) Notice("กลับเข้าห้องออนไลน์แล้ว", "Back in the online room");
}

void NetPresence::Runner::Fail(const std::string& map, const std::string& message) {
    failedMap = map;
    // Failures in a row wait 4, 8, 12, 16 and then 20 seconds.
    retryAt = Time::Real() + std::min(FailWaitStep * ++joinFails, LongestFailWait);
    // The message hints at a seat still held from before, so the next Join clears out old rooms
    // again.
    if (Mentions(message, {"already", "member", "conflict"})) cleaned = false;
    Log::Warning("[Tirvast] Presence: couldn't join the {} room: {}", map, message);
    const std::string_view shown = message.empty() ? "?" : base::Utf16Prefix(message, ShownErrorLength);
    Notice(fmt::format("เข้าห้องออนไลน์ไม่สำเร็จ จะลองใหม่อัตโนมัติ ({})", shown),
           fmt::format("Couldn't join the online room, retrying ({})", shown));
}

Routine NetPresence::Runner::Join(std::string map, int generation, base::Promise<> outcome) {
    if (!std::exchange(cleaned, true)) co_await LeaveStaleRooms();
    // Ends without a room but also without an error, so Switch doesn't count it as a failure.
    if (!ServerSync::Active) co_return outcome.Complete({});
    const bool dungeon = RoomNames::IsDungeon(map);
    base::Result<net::RoomHandle> room;
    for (const std::string& id : RoomNames::RoomIds(map)) {
        room = co_await Rooms().CreateOrJoin(id, dungeon ? BossDungeon::MaxPlayers : RoomSize, dungeon);
        // Only a full room leads on to the next id. Success ends the search, and so does another
        // kind of error, which would be reported as it is.
        if (room || !Mentions(room.error().message, {"full", "max players", "capacity"})) break;
    }
    if (!room) co_return outcome.Complete(base::Fail(room));

    // The wait may have outlasted both the switch and the player's stay on the map, so both are
    // checked before the room is taken.
    if (generation == joinGen && WantedMap() == map) {
        Accept(map, *room);
    } else {
        co_await Leave(*room);
    }
    outcome.Complete({});
}

void NetPresence::Runner::Accept(const std::string& map, net::RoomHandle room) {
    Session = std::move(room);
    sessionMap = map;
    joinedAt = Time::Real();
    const bool dungeon = RoomNames::IsDungeon(map);
    // Only a map's room resets the count. After three failures, a dungeon joined in between still
    // leaves the next failure with a wait of 16 seconds.
    if (!dungeon) joinFails = 0;
    Log::Info("[Tirvast] Presence: in {} {} ({}/{})", dungeon ? "dungeon room" : "room", Session->id,
              Session->PlayerCount(), Session->limit);
}

}  // namespace game
