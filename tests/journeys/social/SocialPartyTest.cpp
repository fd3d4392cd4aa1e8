/*
 * Tests parties through their invitations: two sent at once, one left unanswered, and some that no
 * honest game would send. The outcome is checked on both sides, since each game keeps its own idea
 * of who belongs to the party.
 */
#include "game/online/social/SocialParty.h"

#include "game/online/room/NetPresence.h"
#include "journeys/social/SocialJourney.h"

namespace test {
namespace {

using game::SocialParty;
using SocialPartyJourney = SocialJourney;

TEST_F(SocialPartyJourney, TwoWhoAreInvitedTogetherEndUpInOneParty) {
    Arrive();
    Companion& niran = Meet("Niran");
    Companion& ploy = Meet("Ploy");
    // Both invitations go out before either is answered, so Ploy's must lead into the party that
    // Niran's answer has formed by then.
    Invite("Niran");
    Invite("Ploy");
    niran.Do("tap Join");
    Until("Niran joined the party.");

    Press(engine::Key::Enter);
    Tap("Channel");
    Wait(1);
    Type("our secret");
    Tap("Send");
    Press(engine::Key::Escape);
    niran.Do("until [Party] Mali: our secret");
    // Ploy has been invited but hasn't joined, so party lines must not reach her yet.
    EXPECT_FALSE(ploy.Sees("our secret"));

    ploy.Do("tap Join");
    Until("Party (3)");
    Look("party");
    niran.Do("until Party (3)");
    ploy.Do("until Party (3)");
    for (const char* name : {"Niran", "Ploy"}) EXPECT_EQ(Player(name).PartyId(), SocialParty::PartyId());

    OpenCardOf("Ploy");
    Tap("Block");
    Tap("OK");
    Wait(2.5);
    // Blocking Ploy has also parted her from the party: of three, Mali and Niran remain.
    EXPECT_EQ(SocialParty::Count(), 2);

    for (const char* command : {"tap SocialButton", "tap Leave", "tap OK"}) niran.Do(command);
    Until("Niran left the party.");
    // Nobody but Mali is left, and a party of one is dissolved.
    EXPECT_FALSE(SocialParty::InParty());
}

TEST_F(SocialPartyJourney, NobodyJoinsUnaskedAndAnUnansweredInvitationRunsOut) {
    Arrive();
    Companion& niran = Meet("Niran");
    Companion& ploy = Meet("Ploy");
    for (const char* command : {"tap SocialButton", "tap Row/Button", "tap Invite to party"}) niran.Do(command);
    Until("Niran invites you to a party");
    const double asked = engine::Time::Real();
    niran.Do("until Mali didn't join the party.");
    // An unanswered invitation runs for 20 seconds, counted here from when Mali saw it.
    EXPECT_NEAR(engine::Time::Real() - asked, 20, .3);

    // What a tampered game could send, while Niran's offer still stands.
    game::NetPresence::Me()->SendPartyReply(Player("Niran").OwnerClient(), true);
    Wait(1.5);
    EXPECT_FALSE(niran.Sees("Mali joined"));
    EXPECT_EQ(Player("Niran").PartyId(), "");

    // Ploy's game must show the name without its angle brackets, as size=99M, and not follow it as
    // markup.
    game::NetPresence::Me()->playerName.Set("<size=99>M");
    // Claims a party that already has all its members, so Ploy's yes has to end in a refusal.
    game::NetPresence::Me()->SendPartyInvite(Player("Ploy").OwnerClient(), "crowd", SocialParty::MaxMembers);
    ploy.Do("until size=99M invites you");
    ploy.Do("tap Join");
    ploy.Do("until That party is full.");

    // Whoever leaves with a question open has said no.
    for (const char* command : {"tap SocialButton", "tap Row/Button", "tap Invite to party"}) ploy.Do(command);
    Until("Ploy invites you to a party");
    StandAt(engine::World::Current().Find("ForestGate")->Position());
    // The limit of 10 is well under the 20 of an unanswered invitation, so only a refusal sent on
    // leaving can arrive in time.
    Until([&] { return ploy.Sees("Mali didn't join the party."); }, "the refusal", 10);
}

}  // namespace
}  // namespace test
