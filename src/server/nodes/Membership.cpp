/*
 * Keeps one node's place in the tables that the nodes share, and carries notices between them with
 * LISTEN and NOTIFY. `Begin` takes the node's lock, adds its row and announces it, and the other
 * calls then use that same connection. Looking up nodes or claiming a room first clears away nodes
 * whose lock is free, so neither finds a dead owner that could be removed.
 */
#include "server/nodes/Membership.h"

#include "server/Base64Url.h"
#include "server/RandomId.h"

namespace server {
namespace {

// A shared lock, so that two nodes that look at once do not take each other for the owner.
constexpr std::string_view DeleteTheDead = "DELETE FROM nodes WHERE id <> $1 AND pg_try_advisory_xact_lock_shared(id)";

// The update changes nothing, but lets one statement answer also for a room that was there.
constexpr std::string_view ClaimRoom = R"(
    INSERT INTO rooms VALUES ($1, $2, 0) ON CONFLICT (name) DO UPDATE SET name = $1
    RETURNING node_id, (SELECT url FROM nodes WHERE id = node_id), is_full)";
// Asking for the node as well keeps a late report from touching a room that another node has
// claimed since. An unchanged flag costs no write.
constexpr std::string_view MarkRoom =
    "UPDATE rooms SET is_full = $3 WHERE name = $1 AND node_id = $2 AND is_full <> $3";
constexpr std::string_view ReleaseRoom = "DELETE FROM rooms WHERE name = $1 AND node_id = $2";

}  // namespace

// The lower bound keeps the id apart from `ThisNode`: a seed of 0 or 1 is shifted to 0 and becomes
// 1.
Membership::Membership(PostgresConnection connection)
    : connection(std::move(connection)), id(std::max(static_cast<NodeId>(RandomSeed() >> 1), ThisNode + 1)) {}

base::Result<Membership> Membership::Begin(const std::string& databaseUrl, const std::string& nodeUrl) {
    auto opened = PostgresConnection::Open(databaseUrl);
    if (!opened) return base::Fail(opened);
    Membership member(std::move(*opened));
    // The order matters. The lock comes before the row, or another node could see the row with its
    // lock free and delete it. Listening comes before the arrival is told, or what the others tell
    // in return could be missed.
    const Statement steps[]{
        // Nothing written here outlives the connection, so nothing needs to wait for the disk.
        {"SET synchronous_commit = off"},
        {"SELECT set_config('idle_session_timeout', $1, false)", {fmt::format("{}s", LongestSilence.count())}},
        {"SELECT pg_advisory_lock($1)", {member.id}},
        {"INSERT INTO nodes VALUES ($1, $2)", {member.id, nodeUrl}},
        {"LISTEN tirvast"},
    };
    for (const Statement& step : steps) {
        if (const auto ran = member.connection.Run(step); !ran) return base::Fail(ran);
    }
    if (const auto told = member.Tell(net::Pack(Notice(NodeArrived{}))); !told) return base::Fail(told);
    return member;
}

base::Result<std::set<NodeId>> Membership::LivingNodes() {
    return base::IfOk(RunWithoutTheDead({"SELECT id FROM nodes"}), [](const Rows& rows) {
        std::set<NodeId> ids;
        for (const Row& row : rows) ids.insert(row.Integer(0));
        return ids;
    });
}

// Claims the room if it is free and otherwise learns its owner. If node 7 asks for a room that
// node 9 has filled, the row holds 9, its URL and 1, which gives a place that is not here and is
// full.
base::Result<RoomPlace> Membership::Place(const std::string& room) {
    return base::IfOk(RunWithoutTheDead({ClaimRoom, {room, id}}), [this](const Rows& rows) {
        const Row& row = rows.front();
        return row.Integer(0) == id ? RoomPlace{} : RoomPlace{false, row.Text(1), row.Integer(2) != 0};
    });
}

base::Result<> Membership::Report(const std::string& room, Occupancy occupancy) {
    if (occupancy == Occupancy::Empty) return base::WithoutValue(connection.Run({ReleaseRoom, {room, id}}));
    return base::WithoutValue(connection.Run({MarkRoom, {room, id, occupancy == Occupancy::Full}}));
}

base::Result<> Membership::Tell(std::string_view packedNotices) {
    // The payload of a NOTIFY is text, hence the base64, which makes 4 characters of 3 bytes:
    // 5,000 bytes of notices become about 6,667, plus the id.
    const std::string payload = EncodeBase64Url(net::Pack(id).append(packedNotices));
    return base::WithoutValue(connection.Run({"SELECT pg_notify('tirvast', $1)", {payload}}));
}

base::Result<std::vector<Membership::Heard>> Membership::TakeHeard() {
    const auto payloads = connection.TakeNotifications();
    if (!payloads) return base::Fail(payloads);
    std::vector<Heard> heard;
    for (const std::string& payload : *payloads) {
        const std::string bytes = DecodeBase64Url(payload);
        net::WireReader reader(bytes);
        const auto from = reader.Next<NodeId>();
        // PostgreSQL also delivers a notification to the session that sent it, so the node's own
        // are passed over. Unreadable ones are skipped without ending the stay.
        if (from == id || !reader.Sound()) continue;
        auto notices = net::UnpackAll<Notice>(reader.Take(reader.BytesLeft()));
        if (notices) heard.push_back({from, std::move(*notices)});
    }
    return heard;
}

// The deletion leaves out the node's own id, because a session can always take a lock that it
// holds itself, and the node would delete its own row.
base::Result<Rows> Membership::RunWithoutTheDead(const Statement& statement) {
    return base::IfOk(connection.Run({DeleteTheDead, {id}}), [&](const Rows&) { return connection.Run(statement); });
}

}  // namespace server
