/*
 * Keeps a party together by messages between its members. `Invite` offers an id, the other
 * player's `Join` takes it, and `OnReply` makes a founder take it too. From then on `Refresh`
 * compares the ids published in the room with the party's own, and adds, renames or drops members.
 * All of them work on one `Party`, and `Changed` tells listeners to read it again.
 */
#include "game/online/social/SocialParty.h"

#include "base/Lists.h"
#include "engine/platform/WallClock.h"
#include "game/account/CloudSync.h"
#include "game/online/chat/NetChat.h"
#include "game/online/panel/SocialPanel.h"
#include "game/online/player/NetTamer.h"
#include "game/online/room/NetPresence.h"
#include "game/online/social/Social.h"

namespace game {
namespace {

constexpr double OfferSeconds = 60;
/// How long a member may be out of step: a newcomer who still publishes their old id, or one whose game dropped out
/// of the room and may come back into it.
constexpr double GraceSeconds = 10;
constexpr std::size_t LongestIdBase = 24;

struct Party {
    bool Offering() const { return !pendingId.empty() && Time::Real() < pendingUntil; }

    // Ends the running offer as well, so that the next invitation offers the id now in force.
    void Set(std::string newId) {
        id = std::move(newId);
        pendingId.clear();
    }

    void Add(const NetTamer& member) {
        known[member.PlayerId()] = member.PlayerName();
        graceUntil[member.PlayerId()] = Time::Real() + GraceSeconds;
        Social::RememberName(member.PlayerId(), member.PlayerName());
    }

    bool Forget(const std::string& playerId) {
        graceUntil.erase(playerId);
        backBy.erase(playerId);
        return known.erase(playerId) > 0;
    }

    std::string id;
    std::map<std::string, std::string> known;
    std::map<std::string, double> graceUntil;
    /// Members whose game went away without leaving the room. One that has not come back by then is no longer with
    /// the party: a game that starts again knows of no party.
    std::map<std::string, double> backBy;
    /// The id that the last invitation offered. A founder takes it with the first acceptance.
    std::string pendingId;
    double pendingUntil = 0;
    /// One entry for each invitation that has not been answered.
    std::vector<ClientId> invited;
};

Party& TheParty() {
    return Service<Party>();
}

std::string NewId() {
    // The start of the player's id sets founders apart, and the clock in hexadecimal sets apart
    // the parties of one founder. An id shorter than the limit is taken whole.
    return fmt::format("{}-{:x}", CloudSync::PlayerId().substr(0, LongestIdBase), engine::WallClock::UtcNow().count());
}

// The result becomes the reply to the inviter. `count` is the size that came with the invitation,
// so 3 still lets the player in and 4 does not. Only the inviter is listed here; `Follow` adds the
// others as it sees them publish the same id.
bool Join(const NetTamer& inviter, const std::string& partyId, int count) {
    if (count >= SocialParty::MaxMembers) {
        NetChat::SystemLine(Loc::T("ปาร์ตี้นั้นเต็มแล้ว", "That party is full."));
        return false;
    }
    // The player may have joined a party while the question was open. Then the answer is yes only
    // if it is this very one.
    if (SocialParty::InParty()) return SocialParty::IsMine(partyId);
    TheParty().Set(partyId);
    TheParty().Add(inviter);
    const std::string name = inviter.PlayerName();
    NetChat::SystemLine(Loc::T("เข้าร่วมปาร์ตี้ของ " + name + " แล้ว", "You joined " + name + "'s party."), true);
    return true;
}

void Reply(const NetTamer& inviter, bool accept) {
    if (NetTamer* me = NetPresence::Me()) me->SendPartyReply(inviter.OwnerClient(), accept);
}

/// Tells the chat that a member has left, and forgets them.
bool Farewell(const std::string& id, const std::string& name) {
    NetChat::SystemLine(Loc::T(name + " ออกจากปาร์ตี้แล้ว", name + " left the party."), true);
    // Comes last, since `name` may refer to the entry in `known` that this erases.
    return TheParty().Forget(id);
}

/// Whether the list has changed.
bool Follow(const NetTamer& other) {
    Party& party = TheParty();
    const std::string id = other.PlayerId(), name = other.PlayerName();
    // Whoever is seen in the room again has come back, whatever id they publish.
    party.backBy.erase(id);
    // For someone not listed yet, `known[id]` makes an empty name, so one exchange both adds
    // newcomers and follows renames.
    if (other.PartyId() == party.id) return !Social::IsBlocked(id) && std::exchange(party.known[id], name) != name;
    // A member who was added by the line above has no entry in `graceUntil`. Theirs reads as 0,
    // and another id counts as leaving at once.
    if (!party.known.contains(id) || Time::Real() < party.graceUntil[id]) return false;
    return Farewell(id, name);
}

/// Whether the list has changed.
bool ForgetTheVanished() {
    Party& party = TheParty();
    // Gathered first, because `Farewell` erases from `backBy`, which must not happen while the
    // loop walks it.
    std::vector<std::string> overdue;
    for (const auto& [id, deadline] : party.backBy) {
        if (Time::Real() >= deadline) overdue.push_back(id);
    }
    for (const std::string& id : overdue) Farewell(id, party.known[id]);
    return !overdue.empty();
}

}  // namespace

const std::string& SocialParty::PartyId() {
    return TheParty().id;
}

const std::map<std::string, std::string>& SocialParty::Members() {
    return TheParty().known;
}

std::vector<NetTamer*> SocialParty::Others() {
    std::vector<NetTamer*> others = NetPresence::Players();
    std::erase(others, NetPresence::Me());
    return others;
}

NetTamer* SocialParty::Here(std::string_view playerId) {
    for (NetTamer* other : Others()) {
        if (other->PlayerId() == playerId) return other;
    }
    return nullptr;
}

void SocialParty::Invite(const NetTamer& target) {
    NetTamer* me = NetPresence::Me();
    if (!me || IsMine(target.PartyId())) return;
    const std::string name = target.PlayerName();
    if (!target.PartyId().empty())
        return NetChat::SystemLine(Loc::T(name + " อยู่ในปาร์ตี้อื่นแล้ว", name + " is already in another party."));
    if (Count() >= MaxMembers) {
        return NetChat::SystemLine(
            Loc::T(fmt::format("ปาร์ตี้เต็มแล้ว ({} คน)", MaxMembers), fmt::format("Your party is full ({}).", MaxMembers)));
    }

    Party& party = TheParty();
    // While an offer runs, further invitations carry the same id and renew its time, so that all
    // who accept meet in one party. With guests asked at 0 and 50 seconds, the offer stays open
    // until 110.
    if (!party.Offering()) party.pendingId = InParty() ? party.id : NewId();
    party.pendingUntil = Time::Real() + OfferSeconds;
    party.invited.push_back(target.OwnerClient());
    // A founder is not in a party yet and counts 0, but will be its first member.
    me->SendPartyInvite(target.OwnerClient(), party.pendingId, std::max(Count(), 1));
    NetChat::SystemLine(Loc::T("ส่งคำชวนเข้าปาร์ตี้ให้ " + name + " แล้ว", "Party invite sent to " + name + "."));
}

void SocialParty::OnInvite(NetTamer& from, std::string partyId, int count) {
    if (Social::IsHidden(from.PlayerId()) || InParty() || partyId.empty()) return Reply(from, false);
    SocialPanel::AskPartyInvite(from.PlayerName(), [inviter = Ref<NetTamer>(from), partyId, count](bool accept) {
        // The answer may come long after the question, when the inviter is gone. Then there is
        // nobody to reply to.
        if (!inviter || !inviter->Spawned()) return;
        Reply(*inviter, accept && Join(*inviter, partyId, count));
        Changed.Raise();
    });
}

void SocialParty::OnReply(const NetTamer& from, bool accept) {
    Party& party = TheParty();
    // Each invitation allows one answer, and a reply from a client that was not invited is
    // dropped.
    if (!base::RemoveFirst(party.invited, from.OwnerClient())) return;
    const std::string name = from.PlayerName();
    if (!accept) return NetChat::SystemLine(Loc::T(name + " ไม่ได้เข้าร่วมปาร์ตี้", name + " didn't join the party."));
    // `Set` takes its argument by value, so it may clear `pendingId` meanwhile. If the offer has
    // run out and there is no party, the acceptance ends at the next line.
    if (!InParty() && party.Offering()) party.Set(party.pendingId);
    if (!InParty()) return;
    party.Add(from);
    NetChat::SystemLine(Loc::T(name + " เข้าร่วมปาร์ตี้แล้ว", name + " joined the party."), true);
    Changed.Raise();
}

void SocialParty::Leave() {
    if (!InParty()) return;
    // This drops the open invitations too, so answers that come later are ignored.
    TheParty() = {};
    NetChat::SystemLine(Loc::T("ออกจากปาร์ตี้แล้ว", "You left the party."));
    Changed.Raise();
}

void SocialParty::ForgetMember(const std::string& id) {
    // Says nothing in the chat, unlike `Farewell`.
    if (TheParty().Forget(id)) Changed.Raise();
}

void SocialParty::Vanished(const std::string& id) {
    if (Members().contains(id)) TheParty().backBy[id] = Time::Real() + GraceSeconds;
}

void SocialParty::Refresh() {
    if (!InParty()) return;
    bool changed = false;
    // `Follow` runs for each player even after a change was found, and before the deadlines are
    // checked, so that a member who is back in time is not dropped.
    for (const NetTamer* other : Others()) changed |= Follow(*other);
    changed |= ForgetTheVanished();
    // A party of one ends, but not while somebody may still accept its offer.
    const bool dissolves = Members().empty() && !TheParty().Offering();
    if (dissolves) TheParty().Set("");
    if (changed || dissolves) Changed.Raise();
}

}  // namespace game
