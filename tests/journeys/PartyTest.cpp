#include "game/field/movement/TamerMotor.h"
#include "game/field/party/ControlSwitcher.h"
#include "journeys/FieldJourney.h"

namespace test {

using engine::Key, engine::Vec3;
using PartyJourney = FieldJourney;

TEST_F(PartyJourney, APartnerFollowsSwapsAndIsSteered) {
    save.ownedMembers = {"embit", "zephyl"};
    Enter();
    The<game::TamerMotor>().MoveTo({-20, 0, -20});
    Wait(8);
    EXPECT_LT(glm::distance(Partner().Position(), Vec3(-20, 0, -20)), 2.f);

    Press(Key::Tab);
    Wait(1);
    EXPECT_EQ(Partner().displayName, "Zephyl");
    Press(Key::Q);
    The<game::ControlSwitcher>().Mover().MoveTo({-20, 0, 0});
    Wait(8);
    EXPECT_LT(glm::distance(Partner().Position(), Vec3(-20, 0, 0)), .5f);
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
