/*
 * Plays arbitrary server messages into a live session by raising them on the link, as if they had
 * just arrived. The constructor signs in and joins a room once. Each Play then adds clients 1 and
 * 2, steps a frame per message and at last has everyone else leave, so that the next Play can use
 * the same room.
 */
#include "fuzz/ReplicaFuzz.h"

#include "engine/replication/SamplePlayer.h"
#include "support/Await.h"
#include "support/server/Must.h"

namespace test {
namespace {

constexpr double FrameSeconds = .1;

// Such a message would take this client out of the room that later plays still need.
bool EndsTheStay(const net::ServerMessage& message, net::ClientId me) {
    const auto* left = std::get_if<net::MemberLeft>(&message);
    return std::holds_alternative<net::Displaced>(message) || (left && left->client == me);
}

}  // namespace

ReplicaFuzz::ReplicaFuzz()
    : accounts(server.Url(), server.DataFolder() / "token"), session(SamplePlayer::Session(live.rooms)) {
    Must(Await(accounts.SignInAnonymously()));
    Must(Await(live.rooms.CreateOrJoin("field", 30, false)));
}

int ReplicaFuzz::Play(std::string_view bytes) {
    const auto messages = net::UnpackAll<net::ServerMessage>(bytes);
    if (!messages) return 0;
    const net::ClientId me = session->LocalClient();
    for (const net::ClientId client : {1, 2}) Hear(net::MemberJoined{client, "other"});
    for (const net::ServerMessage& message : *messages) {
        if (!EndsTheStay(message, me)) Hear(message);
    }

    int heard = 0;
    // Walks a copy, since raising MemberLeft below may change the room's own map.
    for (const auto& [client, playerId] : auto(live.rooms.Current()->playerIds)) {
        if (client == me) continue;
        if (const auto* player = static_cast<SamplePlayer*>(session->ObjectOf(client)))
            heard += std::ssize(player->heard);
        live.link.Heard.Raise(net::MemberLeft{client, me});
    }
    return heard;
}

void ReplicaFuzz::Hear(const net::ServerMessage& message) {
    live.link.Heard.Raise(message);
    world.Step(FrameSeconds);
    for (const engine::NetTransform* transform : world.FindAll<engine::NetTransform>()) {
        if (!engine::IsFinite(transform->Owner().ToWorld(engine::Axis::Up)))
            throw std::runtime_error("an object is nowhere");
    }
}

}  // namespace test
