/*
 * Keeps a copy of the player's relationships, which fetched lists replace and the server's notices
 * amend. `Start` fetches the first list; from then on `Tick`, `Change` and `Publish` go through
 * `Resume`, which fetches again whenever `listening` has been cleared by a loss or a failed fetch.
 */
#include "net/live/Friends.h"

namespace net {
namespace {

Relation RelationIn(const std::vector<Relationship>& list, std::string_view playerId) {
    const auto found = std::ranges::find(list, playerId, &Relationship::playerId);
    return found == list.end() ? Relation::None : found->relation;
}

}  // namespace

Friends::Friends(Link& link) : link(link) {
    subscriptions += link.Heard.Subscribe(
        [this](const ServerMessage& message) { std::visit([this](const auto& notice) { Hear(notice); }, message); });
    subscriptions += link.Lost.Subscribe([this](const std::string&) { listening = false; });
}

base::Task<> Friends::Start() {
    const auto fetched = co_await Fetch();
    // Only a fetch that worked turns on the retries in `Resume`. After a failed `Start` the caller
    // has to start again.
    if (fetched) started = true;
    co_return fetched;
}

void Friends::Tick(float realSeconds) {
    // The account has changed, so the former player's list goes at once. The availability is kept
    // to be published again, but without the former player's activity.
    if (!listOwner.empty() && listOwner != link.PlayerId()) {
        listOwner.clear();
        relationships.clear();
        if (published) published->activity = {};
        Changed.Raise();
    }
    retryIn = std::max(retryIn - realSeconds, 0.f);
    // After a fetch this waits 4 seconds before it tries again. `Change` and `Publish` call
    // `Resume` themselves and do not wait.
    if (retryIn == 0.f) Resume();
}

Relation Friends::RelationTo(std::string_view playerId) const {
    return RelationIn(relationships, playerId);
}

base::Task<Relation> Friends::AddFriend(std::string playerId) {
    co_return base::IfOk(co_await Change(RelationChange::AddFriend, playerId), [&] { return RelationTo(playerId); });
}

base::Task<> Friends::Publish(Availability availability, FriendActivity activity) {
    // Comes before `published` is replaced: a new connection may get the former presence first,
    // and the new one then follows as the last word.
    Resume();
    published = {availability, std::move(activity)};
    return link.Ask<void>(*published);
}

base::Task<> Friends::Fetch() {
    const auto asked = link.Ask<Roster>(StartFriends{});
    // Set after the question, because asking is what opens the connection, and before the wait, so
    // that a loss in the meantime can clear it again.
    listening = link.Open();
    retryIn = RetrySeconds;
    auto roster = co_await asked;
    if (roster) Adopt(std::move(roster->relationships));
    if (!roster) listening = false;
    co_return base::WithoutValue(roster);
}

void Friends::Resume() {
    link.FollowAccount();
    if (!started || listening) return;
    Fetch();
    if (published) link.Ask<void>(*published);
}

base::Task<> Friends::Change(RelationChange change, const std::string& playerId) {
    Resume();
    return link.Ask<void>(ChangeRelation{change, playerId});
}

void Friends::Adopt(std::vector<Relationship> fetched) {
    // Only a list of the same player is compared with the one before. The first list after a start
    // or a change of account raises no `Added`, while a request that came during a lost connection
    // does.
    const bool resumed = std::exchange(listOwner, link.PlayerId()) == link.PlayerId();
    const auto before = std::exchange(relationships, fetched);
    for (const Relationship& now : fetched) {
        const bool news = now.relation == Relation::Friend || now.relation == Relation::Incoming;
        if (resumed && news && now.relation != RelationIn(before, now.playerId)) Added.Raise(now);
    }
    Changed.Raise();
}

void Friends::Hear(const RelationChanged& change) {
    const Relationship& now = change.now;
    // Read before the old entry is erased; afterwards every relation would look new.
    const bool differs = RelationTo(now.playerId) != now.relation;
    std::erase_if(relationships, [&](const Relationship& known) { return known.playerId == now.playerId; });
    if (now.relation != Relation::None) {
        relationships.push_back(now);
        if (differs && !change.byYou) Added.Raise(now);
    }
    Changed.Raise();
}

void Friends::Hear(const PresenceChanged& change) {
    const auto found = std::ranges::find(relationships, change.playerId, &Relationship::playerId);
    if (found == relationships.end()) return;
    found->presence = change.presence;
    Changed.Raise();
}

}  // namespace net
