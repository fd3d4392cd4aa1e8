/*
 * Turns rows of likes and blocks into relationships, and changes of relationship into inserts and
 * deletes of such rows. `Change` reads through `Between` how two players stand and hands that to a
 * `Pair`, which checks it before it writes. Ties may change between the read and the write, so
 * `Like` and the deletes carry conditions of their own.
 */
#include "server/friends/Ties.h"

#include "net/Protocol.h"
#include "server/web/Response.h"

namespace server::Ties {
namespace {

using net::Relation;
using net::RelationChange;

// Both give the other player, their name, the tie to them and the tie from them.
constexpr std::string_view AllTies = R"(
    SELECT others.id, COALESCE(name, ''), COALESCE(mine.kind, ''), COALESCE(theirs.kind, '')
    FROM (SELECT other_id AS id FROM ties WHERE player_id = $1
          UNION SELECT player_id FROM ties WHERE other_id = $1 AND kind = 'like') AS others
    LEFT JOIN standings ON standings.player_id = others.id
    LEFT JOIN ties AS mine ON mine.player_id = $1 AND mine.other_id = others.id
    LEFT JOIN ties AS theirs ON theirs.player_id = others.id AND theirs.other_id = $1)";

// Starts from `players`, so a player without ties still gives a row with both kinds empty, and no
// row means an unknown id.
constexpr std::string_view OneTie = R"(
    SELECT others.id, COALESCE(name, ''), COALESCE(mine.kind, ''), COALESCE(theirs.kind, '')
    FROM players AS others
    LEFT JOIN standings ON standings.player_id = others.id
    LEFT JOIN ties AS mine ON mine.player_id = $1 AND mine.other_id = others.id
    LEFT JOIN ties AS theirs ON theirs.player_id = others.id AND theirs.other_id = $1
    WHERE others.id = $2)";

// Read by position: likes and blocks made by $1, then likes made by $2 and likes $2 has received
// without having any tie back.
constexpr std::string_view Counts = R"(
    SELECT (SELECT COUNT(*) FROM ties WHERE player_id = $1 AND kind = 'like'),
           (SELECT COUNT(*) FROM ties WHERE player_id = $1 AND kind = 'block'),
           (SELECT COUNT(*) FROM ties WHERE player_id = $2 AND kind = 'like'),
           (SELECT COUNT(*) FROM ties AS asked WHERE other_id = $2 AND kind = 'like'
            AND NOT EXISTS (SELECT 1 FROM ties WHERE player_id = $2 AND other_id = asked.player_id)))";

constexpr std::string_view Like = R"(
    INSERT INTO ties SELECT $1, $2, 'like'
    WHERE NOT EXISTS (SELECT 1 FROM ties WHERE player_id = $2 AND other_id = $1 AND kind = 'block')
    ON CONFLICT DO NOTHING)";
constexpr std::string_view Unlike = "DELETE FROM ties WHERE player_id = $1 AND other_id = $2 AND kind = 'like'";
constexpr std::string_view Block =
    "INSERT INTO ties VALUES ($1, $2, 'block') ON CONFLICT (player_id, other_id) DO UPDATE SET kind = 'block'";
constexpr std::string_view Unblock = "DELETE FROM ties WHERE player_id = $1 AND other_id = $2 AND kind = 'block'";

// Like and like give Friend, like and nothing Outgoing, nothing and like Incoming. The player's
// own block is checked last and wins over all of these. A block from the other only counts as no
// like, so it shows as None or Outgoing.
net::Relationship RelationshipIn(const Row& row) {
    const bool liked = row.Text(3) == "like";
    Relation relation = liked ? Relation::Incoming : Relation::None;
    if (row.Text(2) == "like") relation = liked ? Relation::Friend : Relation::Outgoing;
    if (row.Text(2) == "block") relation = Relation::Blocked;
    return {.playerId = row.Text(0), .relation = relation, .profileName = row.Text(1)};
}

/// A change between two players, who are `relation` to each other.
struct Pair {
    base::Result<> AddFriend() const {
        using namespace net::FriendErrors;
        const auto blocked = Refuse(Blocked, "One of you has blocked the other");
        if (relation == Relation::Blocked) return blocked;
        if (relation == Relation::Friend || relation == Relation::Outgoing) {
            return Refuse(AlreadyRelated, "The request has been sent before");
        }
        const auto counts = database.Read({Counts, {me, other}});
        if (!counts) return base::Fail(counts);
        const Row& count = counts->front();
        if (count.Integer(0) >= MostFriends) return Refuse(OwnLimit, "Your friend list has no room");
        // A new request is refused once the other has made 100 likes or has 100 requests waiting.
        // An Incoming one skips this, because the other's like is in their count already and
        // accepting it adds none.
        if (relation == Relation::None && std::max(count.Integer(2), count.Integer(3)) >= MostFriends) {
            return Refuse(TheirLimit, "Their friend list has no room");
        }
        // `relation` does not tell of a block by the other. `Like` looks for it and inserts
        // nothing, and the dropped write gets the same refusal as the player's own block.
        const auto written = database.Write({Guard({Like, {me, other}})});
        if (written == Written::Dropped) return blocked;
        return base::WithoutValue(written);
    }

    base::Result<> AddBlock() const {
        if (relation == Relation::Blocked) return {};
        const auto counts = database.Read({Counts, {me, other}});
        if (!counts) return base::Fail(counts);
        if (counts->front().Integer(1) >= MostBlocks)
            return Refuse(net::FriendErrors::OwnLimit, "Your block list has no room");
        // The first statement also turns the player's own like into the block. The second removes
        // the other's like but leaves a block of theirs, as `Unlike` deletes likes only.
        return base::WithoutValue(database.Write({{Block, {me, other}}, {Unlike, {other, me}}}));
    }

    // Nothing is written unless the relation is the wanted one, so deleting an incoming request
    // does not end a friendship already made of it. One set of deletes serves every case, since
    // each passes over rows that are not there: for Friend both likes go, for Blocked the block.
    base::Result<> Delete(Relation wanted) const {
        if (relation != wanted) return {};
        return base::WithoutValue(
            database.Write({{Unblock, {me, other}}, {Unlike, {me, other}}, {Unlike, {other, me}}}));
    }

    Database& database;
    const std::string& me;
    const std::string& other;
    Relation relation;
};

}  // namespace

base::Result<std::vector<net::Relationship>> AllOf(Database& database, const std::string& playerId) {
    return base::IfOk(database.Read({AllTies, {playerId}}), [](const Rows& rows) {
        std::vector<net::Relationship> all;
        for (const Row& row : rows) all.push_back(RelationshipIn(row));
        return all;
    });
}

base::Result<net::Relationship> Between(Database& database, const std::string& playerId, const std::string& otherId) {
    const auto rows = database.Read({OneTie, {playerId, otherId}});
    if (!rows) return base::Fail(rows);
    // A player's own id does find a row, so it is refused here, which also keeps `Change` from
    // tying players to themselves.
    if (rows->empty() || playerId == otherId) return Refuse(net::ErrorCodes::NotFound, "There is no such other player");
    return RelationshipIn(rows->front());
}

base::Result<> Change(Database& database, const std::string& playerId, RelationChange change,
                      const std::string& otherId) {
    const auto before = Between(database, playerId, otherId);
    if (!before) return base::Fail(before);
    const Pair pair{database, playerId, otherId, before->relation};
    switch (change) {
        case RelationChange::AddFriend: return pair.AddFriend();
        case RelationChange::DeleteIncoming: return pair.Delete(Relation::Incoming);
        case RelationChange::DeleteOutgoing: return pair.Delete(Relation::Outgoing);
        case RelationChange::DeleteFriend: return pair.Delete(Relation::Friend);
        case RelationChange::AddBlock: return pair.AddBlock();
        case RelationChange::DeleteBlock: return pair.Delete(Relation::Blocked);
    }
    std::unreachable();
}

}  // namespace server::Ties
