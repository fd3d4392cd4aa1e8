/*
 * Shows one player with a line on how they stand to you and a column of buttons, which holds
 * either the actions or the reasons for a report. Show sets the player and Turn picks the column;
 * both end in Fill, which also runs on each change of friends, party or language while the card is
 * up. Fill asks for the actions afresh each time but replaces the buttons only when a caption
 * differs. Whoever owns the card hears through Closed when the player is done with it.
 */
#include "game/online/panel/PlayerCard.h"

#include "game/online/panel/OnlineHud.h"
#include "game/online/player/NetTamer.h"
#include "game/online/social/PlayerReport.h"
#include "game/online/social/Social.h"
#include "game/online/social/SocialParty.h"

namespace game {
namespace {

using engine::Anchor, Skin::Finish;

constexpr float Width = 620.f, ButtonHeight = 60.f, Spacing = 12.f;
// The 152 at the top leaves room for the name, the info line and the divider, which BuildStonework
// has no part in.
constexpr engine::Margins ColumnMargins{44.f, 28.f, 44.f, 152.f};

}  // namespace

void PlayerCard::Show(std::string playerId, std::string playerName) {
    id = std::move(playerId);
    name = std::move(playerName);
    Social::RememberName(id, name);
    // Two players of the same standing have the same captions, and Fill would then keep the old
    // buttons. The block button holds the name and id it was made for, so it would still ask about
    // the player before.
    captions.clear();
    // Shown before Turn, because Fill does nothing on a hidden card.
    card.SetShown(true);
    Turn(false);
}

void PlayerCard::OnCreate() {
    card = Skin::AddWindow(engine::Widget(Owner()), "PlayerCard", {Width, Width});
    nameLine = card.AddLabel("Name", {Anchor::Top, {0, -28}, {420, 60}}, "",
                             {.size = 40, .color = Skin::Gold, .minSize = 22, .wrap = false});
    infoLine = card.AddLabel("Info", {Anchor::Top, {0, -84}, {540, 36}}, "", {.size = 24, .color = Skin::Pale});
    card.AddPicture("Divider", {Anchor::Top, {0, -122}, {500, 16}}, Skin::Art("Skin/divider"));
    Skin::AddClose(card, {Anchor::TopRight, {-26, -26}, {68, 68}}, [this] { Close(); });
    column = card.AddArea("Buttons", engine::Inset(ColumnMargins)).AsColumn({.spacing = Spacing});
    Hide();
    for (Event<>* change : {&Social::Changed, &SocialParty::Changed, &Loc::Changed})
        listening += change->Subscribe([this] { Fill(); });
}

// By what they publish here, so that a member in another map reads as any other player.
bool PlayerCard::InMyParty() const {
    const NetTamer* here = SocialParty::Here(id);
    return here && SocialParty::IsMine(here->PartyId());
}

// The first match wins: a friend whom you blocked reads as blocked. With no match the line stays
// empty.
std::string PlayerCard::Standing() const {
    if (Social::IsBlocked(id)) return Loc::T("คุณบล็อกผู้เล่นนี้อยู่", "You blocked this player");
    if (Social::IsMuted(id)) return Loc::T("ปิดแชทของผู้เล่นนี้อยู่", "You muted this player");
    if (InMyParty()) return Loc::T("อยู่ในปาร์ตี้ของคุณ", "In your party");
    return Social::IsFriend(id) ? Loc::T("เพื่อนของคุณ", "Your friend") : "";
}

// A blocked player leaves two buttons, unblock and report. Any other gets four, or five with the
// invitation, which needs them in this room and outside your party.
std::vector<SocialAction> PlayerCard::Actions() {
    std::vector<SocialAction> actions;
    if (!Social::IsBlocked(id)) {
        actions.push_back(FriendAction());
        if (SocialParty::Here(id) && !InMyParty()) {
            actions.push_back({Loc::T("ชวนเข้าปาร์ตี้", "Invite to party"), Finish::Green, [this] {
                                   // Looked up again at the press, since the player may have left
                                   // the room after the button was made.
                                   if (const NetTamer* target = SocialParty::Here(id)) SocialParty::Invite(*target);
                                   Close();
                               }});
        }
        // The click holds the state that the caption was chosen by, so the button does what it
        // reads.
        const bool muted = Social::IsMuted(id);
        actions.push_back({muted ? Loc::T("เปิดแชทของผู้เล่นนี้", "Unmute") : Loc::T("ปิดแชทของผู้เล่นนี้", "Mute chat"),
                           Finish::Blue, [this, muted] { Social::SetMuted(id, !muted); }});
    }
    actions.push_back(BlockAction());
    actions.push_back({Loc::T("รายงานผู้เล่น", "Report player"), Finish::Red, [this] { Turn(true); }});
    return actions;
}

std::vector<SocialAction> PlayerCard::Reasons() {
    // The first entry has no click and serves as the heading of the column.
    std::vector<SocialAction> actions{{Loc::T("รายงานเพราะ...", "Report for..."), Finish::Glass}};
    for (const PlayerReport::Reason& reason : PlayerReport::Reasons) {
        // The reference binds to the element of PlayerReport::Reasons and not to a loop copy, so
        // it still holds when the button is pressed.
        actions.push_back({Loc::T(reason.th, reason.en), Finish::Red, [this, &reason] {
                               // If Send returns false the card stays on the reasons, and another
                               // press can try again.
                               if (PlayerReport::Send(id, name, reason)) Close();
                           }});
    }
    actions.push_back({Loc::T("ย้อนกลับ", "Back"), Finish::Glass, [this] { Turn(false); }});
    return actions;
}

// Each of the three states has its own caption, so a change of state makes Fill replace the
// button. The first two have no click and only inform.
SocialAction PlayerCard::FriendAction() const {
    if (Social::IsFriend(id)) return {Loc::T("เป็นเพื่อนกันแล้ว", "Already friends"), Finish::Glass};
    if (Social::RequestSent(id)) return {Loc::T("ส่งคำขอเป็นเพื่อนแล้ว", "Friend request sent"), Finish::Glass};
    return {Loc::T("เพิ่มเพื่อน", "Add friend"), Finish::Green, [this] { Social::AddFriend(id, name); }};
}

// Unblocking happens at once, while blocking goes through the prompt first.
SocialAction PlayerCard::BlockAction() const {
    if (Social::IsBlocked(id))
        return {Loc::T("เลิกบล็อก", "Unblock"), Finish::Glass, [this] { Social::SetBlocked(id, name, false); }};
    const std::string question = Loc::T(
        "บล็อก " + name + "?\nจะไม่เห็นแชทของเขา และเขาส่งคำขอเพื่อนหรือชวนปาร์ตี้คุณไม่ได้",
        "Block " + name + "?\nYou won't see their chat, and they can't send you friend requests or party invites.");
    // The question stays up while other cards are opened, so it keeps whom it asked about.
    const auto block = [asked = id, askedName = name] { Social::SetBlocked(asked, askedName, true); };
    return {Loc::T("บล็อก", "Block"), Finish::Red, [this, question, block] { prompt->Confirm(question, block); }};
}

void PlayerCard::Fill() {
    if (!card.Shown()) return;
    nameLine.Caption().SetText(name);
    infoLine.Caption().SetText(Standing());
    const std::vector<SocialAction> actions = reporting ? Reasons() : Actions();
    // Only captions are compared, not colours or clicks. An action that starts to do something
    // else must therefore change its text too, or the old button stays.
    if (std::ranges::equal(actions, captions, {}, &SocialAction::text)) return;

    captions.clear();
    column.Clear();
    for (const auto& [text, finish, click] : actions) {
        const auto button = OnlineHud::AddButton(column, text, engine::Sized(0, ButtonHeight), click, {finish, 28});
        button.Caption().SetText(text);
        button->interactable = click != nullptr;
        captions.push_back(text);
    }
    // Five actions make 28 + 152 + 5 * (60 + 12) = 540. The spacing is counted once per button, so
    // 12 is left over below the last one.
    card.Area().SetHeight(ColumnMargins.Total().y + static_cast<float>(actions.size()) * (ButtonHeight + Spacing));
}

void PlayerCard::Turn(bool toReasons) {
    reporting = toReasons;
    Fill();
}

void PlayerCard::Close() {
    // Hide raises nothing. SocialPanel answers Closed with Open, which hides the card itself, so
    // an event from Hide would lead back into Open.
    Hide();
    Closed.Raise();
}

}  // namespace game
