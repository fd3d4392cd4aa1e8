/*
 * Writes the contents of the three tabs as plain entries, read from the friend list, the party and
 * the room at the moment of the call. Nothing is stored between calls: SocialPanel asks again with
 * each refresh, and SocialList works out what really changed. Each click carries copies of the
 * ids, names and functions it needs, because entries outlast both this object and the rows they
 * were made from. Steps that are hard to take back, such as leaving or removing, pass through
 * confirm first.
 */
#include "game/online/panel/SocialTabs.h"

#include "game/online/player/NetTamer.h"
#include "game/online/room/NetPresence.h"
#include "game/online/social/Social.h"
#include "game/online/social/SocialParty.h"

namespace game {
namespace {

using enum SocialEntry::Kind;
using Skin::Finish;

constexpr Color MateInk{.55f, 1.f, .6f}, AbsentMateInk{.7f, .85f, .75f}, OwnInk{1.f, .83f, .3f};
constexpr Color OnlineInk{.6f, 1.f, .7f}, BlockedInk{.8f, .8f, .85f};

/// By `FriendView::Kind`.
constexpr struct {
    std::string_view th, en;
} Groups[] = {
    {"เพื่อน", "Friends"}, {"คำขอเป็นเพื่อน", "Friend requests"}, {"รอเขาตอบรับ", "Waiting for them"}, {"บล็อกไว้", "Blocked"}};

std::vector<SocialEntry> OnlyNote(std::string_view th, std::string_view en) {
    return {{Note, Loc::T(th, en)}};
}

// The party comes first here, while the player card puts a block first: a blocked player in your
// party reads "In your party" in the list and "You blocked this player" on the card.
std::string Standing(const NetTamer& other) {
    if (SocialParty::IsMine(other.PartyId())) return Loc::T("อยู่ในปาร์ตี้ของคุณ", "In your party");
    if (Social::IsBlocked(other.PlayerId())) return Loc::T("บล็อกแล้ว", "Blocked");
    if (Social::IsMuted(other.PlayerId())) return Loc::T("ปิดแชทแล้ว", "Muted");
    return Social::IsFriend(other.PlayerId()) ? Loc::T("เพื่อน", "Friend") : "";
}

std::string Whereabouts(const FriendView& row) {
    if (!row.Online) return Loc::T("ออฟไลน์", "Offline");
    const std::string online = Loc::T("ออนไลน์", "Online"), map = Social::MapLabel(row.Map);
    // When the label of the map is itself the word for online, it is written once and not as
    // "Online · Online".
    return map == online ? online : online + " · " + map;
}

// While the connection is being made there is just a note. After that the note carries the error,
// if there is one, and a second entry offers to try again.
std::vector<SocialEntry> FriendsUnavailable() {
    if (Social::FriendsStarting()) return OnlyNote("กำลังเชื่อมต่อระบบเพื่อน...", "Connecting to friends...");
    std::string note = Loc::T("ระบบเพื่อนยังไม่พร้อม", "Friends aren't available right now.");
    if (Social::FriendsError()) note += "\n<size=20>" + *Social::FriendsError() + "</size>";
    return {{Note, note},
            {.kind = Plain,
             .text = Loc::T("ลองเชื่อมต่อใหม่", "Try again"),
             .actions = {{Loc::T("ลองใหม่", "Retry"), Finish::Blue, Social::RetryFriends}}}};
}

}  // namespace

std::vector<SocialEntry> SocialTabs::Here() const {
    std::vector<SocialEntry> entries;
    for (const NetTamer* other : SocialParty::Others()) {
        entries.push_back({Player,
                           other->PlayerName(),
                           Standing(*other),
                           SocialParty::IsMine(other->PartyId()) ? MateInk : Color::White,
                           {Options(other->PlayerId(), other->PlayerName())}});
    }
    // An empty list has two causes, and the connection tells them apart: nobody else is in the
    // map, or the room isn't joined yet.
    if (!entries.empty()) return entries;
    if (NetPresence::Connected())
        return OnlyNote("ตอนนี้ยังไม่มีเทมเมอร์คนอื่นในแมพนี้", "No other Tamers in this map right now.");
    return OnlyNote("ยังไม่ได้เชื่อมต่อห้องออนไลน์ของแมพนี้", "Not connected to this map's online room yet.");
}

std::vector<SocialEntry> SocialTabs::Friends() const {
    if (!Social::FriendsReady()) return FriendsUnavailable();
    std::vector<SocialEntry> entries;
    std::optional<FriendView::Kind> group;
    for (const FriendView& row : Social::List()) {
        // Indexed by the number behind the kind, so Groups has to keep the order of the enum and
        // needs an entry for each kind that List can return.
        const auto& [th, en] = Groups[std::to_underlying(row.Type)];
        // A header goes in wherever the kind differs from the row before; the first row differs
        // from the empty optional and gets one too. Two incoming requests and then a friend give
        // header, row, row, header, row. This relies on List keeping rows of one kind together, or
        // a header would repeat.
        if (std::exchange(group, row.Type) != row.Type) entries.push_back({Header, Loc::T(th, en)});
        entries.push_back(Relationship(row));
    }
    if (!entries.empty()) return entries;
    return OnlyNote("ยังไม่มีเพื่อน เพิ่มเพื่อนได้จากแท็บ \"คนในแมพ\" แล้วกด จัดการ",
                    "No friends yet. Add people from the \"In this map\" tab → Options.");
}

std::vector<SocialEntry> SocialTabs::Party() const {
    if (!SocialParty::InParty()) {
        return OnlyNote(
            "ยังไม่ได้อยู่ในปาร์ตี้\n"
            "ชวนคนในแมพเดียวกันได้จากแท็บ \"คนในแมพ\" → จัดการ → ชวนเข้าปาร์ตี้ (สูงสุด 4 คน)\n"
            "สมาชิกที่อยู่ใกล้กันได้รางวัลจากมอนที่ล้มทุกคน และคุยแชทปาร์ตี้ได้",
            "You're not in a party.\n"
            "Invite people in this map from \"In this map\" → Options → Invite to party (up to 4).\n"
            "Members nearby all get the reward when a monster falls, and can use party chat.");
    }
    // Can be null, in which case the own row falls back to "You". That row has no button, since
    // the options are for others.
    const NetTamer* me = NetPresence::Me();
    std::vector<SocialEntry> entries{
        {Player, (me ? me->PlayerName() : Loc::T("คุณ", "You")) + Loc::T(" (คุณ)", " (you)"), "", OwnInk}};
    for (const auto& [id, name] : SocialParty::Members()) {
        // A member in this room shows health, so a share of 0.456 reads "HP 46%", and has an
        // options button. One elsewhere has no button, so moving between maps changes the shape of
        // the entry and SocialList builds its lines anew.
        if (const NetTamer* member = SocialParty::Here(id)) {
            entries.push_back({Player,
                               name,
                               fmt::format("HP {}%", base::RoundToInt(member->Hp01() * 100.f)),
                               MateInk,
                               {Options(id, name)}});
        } else {
            entries.push_back({Player, name, Loc::T("อยู่แมพอื่น", "In another map"), AbsentMateInk});
        }
    }
    // A press calls confirm with the question and SocialParty::Leave; leaving itself waits for the
    // yes.
    const auto leave = std::bind_front(confirm, Loc::T("ออกจากปาร์ตี้?", "Leave the party?"), SocialParty::Leave);
    entries.push_back({.kind = Plain,
                       .text = Loc::T("ออกจากปาร์ตี้", "Leave the party"),
                       .actions = {{Loc::T("ออก", "Leave"), Finish::Red, leave}}});
    return entries;
}

SocialAction SocialTabs::Options(const std::string& id, const std::string& name) const {
    // Binds copies of showCard, the id and the name, so the references passed in need not outlive
    // the call.
    return {Loc::T("จัดการ", "Options"), Finish::Blue, std::bind_front(showCard, id, name)};
}

SocialEntry SocialTabs::Friend(const FriendView& row) const {
    SocialEntry entry{Player, row.Name, Whereabouts(row), row.Online ? OnlineInk : Color::White};
    const Ref<NetTamer> here = SocialParty::Here(row.Id);
    // The invitation is offered to a friend who is in this room and not yet in your party. The row
    // thus has one button or two, with removal last in both cases.
    if (here && !SocialParty::IsMine(here->PartyId())) {
        entry.actions.push_back({Loc::T("ชวนปาร์ตี้", "Invite"), Finish::Green, [here] {
                                     // Tested again at the press, because the friend may have left
                                     // the room since the list was made.
                                     if (here) SocialParty::Invite(*here);
                                 }});
    }
    const std::string question = Loc::T("ลบ " + row.Name + " ออกจากเพื่อน?", "Remove " + row.Name + " from friends?");
    entry.actions.push_back({Loc::T("ลบ", "Remove"), Finish::Glass,
                             std::bind_front(confirm, question, std::bind_front(Social::RemoveFriend, row.Id))});
    return entry;
}

// Requests and blocks are settled by a single press without a question. Friends fall to the
// default, where the buttons depend on where the friend is.
SocialEntry SocialTabs::Relationship(const FriendView& row) const {
    switch (row.Type) {
        case FriendView::Kind::Incoming:
            return {Player,
                    row.Name,
                    Loc::T("อยากเป็นเพื่อนกับคุณ", "Wants to be friends"),
                    Skin::Gold,
                    {{Loc::T("รับ", "Accept"), Finish::Green, std::bind_front(Social::Accept, row.Id)},
                     {Loc::T("ไม่รับ", "Decline"), Finish::Glass, std::bind_front(Social::Decline, row.Id)}}};
        case FriendView::Kind::Outgoing:
            return {Player,
                    row.Name,
                    Loc::T("ส่งคำขอแล้ว", "Request sent"),
                    Color::White,
                    {{Loc::T("ยกเลิก", "Cancel"), Finish::Glass, std::bind_front(Social::Cancel, row.Id)}}};
        // The empty second text makes SocialList give the name the full height of the row.
        case FriendView::Kind::Blocked:
            return {Player,
                    row.Name,
                    "",
                    BlockedInk,
                    {{Loc::T("เลิกบล็อก", "Unblock"), Finish::Glass,
                      std::bind_front(Social::SetBlocked, row.Id, row.Name, false)}}};
        default: return Friend(row);
    }
}

}  // namespace game
