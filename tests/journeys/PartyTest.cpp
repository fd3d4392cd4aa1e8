#include "journeys/FieldJourney.h"

namespace test {

using engine::Key, engine::Vec3;
using PartyJourney = FieldJourney;

TEST_F(PartyJourney, APartnerFollowsSwapsAndIsSteered) {
    save.ownedMembers = {"embit", "zephyl"};
    Enter();
    Walk(-20, -20);
    Wait(1);
    EXPECT_LT(glm::distance(Partner().Position(), Vec3(-20, 0, -20)), 2.f);

    Press(Key::Tab);
    Wait(1);
    EXPECT_EQ(Partner().displayName, "Zephyl");
    Press(Key::Q);
    const Vec3 start = Partner().Position();
    Press(Key::W, 2);
    Wait(1);
    EXPECT_NEAR(glm::distance(Partner().Position(), start), 8.8f, .5f);
    const Vec3 goal = glm::mix(Partner().Position(), start, -.5f);
    Tap(OnScreen(goal));
    Wait(3);
    EXPECT_LT(glm::distance(Partner().Position(), goal), .5f);
    EXPECT_LT(glm::distance(Tamer().Position(), Partner().Position()), 3.1f);
}

TEST_F(PartyJourney, ASwapThatIsCutShortLeavesOneWholeBody) {
    save.ownedMembers = {"embit", "zephyl", "pebbur"};
    Enter();
    auto& party = The<game::PartyFieldController>();
    const engine::Entity& first = *party.ActiveBody();
    Press(Key::Tab);
    Wait(.1);
    party.ActiveBody()->Get<game::Combatant>()->Kill();
    Wait(1);

    EXPECT_EQ(party.Owner().GetAllInChildren<game::FieldMember>().size(), 1);
    EXPECT_EQ(Partner().displayName, "Pebbur");
    EXPECT_EQ(first.Child("Visual")->LocalPosition(), Vec3(0));
    EXPECT_EQ(first.Child("Visual")->LocalScale(), Vec3(1));
}

}  // namespace test
