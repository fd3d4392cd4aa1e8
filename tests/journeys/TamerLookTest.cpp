/*
 * Checks how the tamer looks by what the model really shows: the number of its meshes, the
 * positions of its bones, the state of its animator and the expression on its face. Each test
 * brings about a situation through the motor, combat, keys or save, lets some frames pass and
 * measures again. Poses are mostly compared with a value taken earlier in the same test, so the
 * first measurement has to be made at rest.
 */
#include <set>

#include "engine/physics/Colliders.h"
#include "game/field/movement/TamerMotor.h"
#include "game/field/party/MonsterForms.h"
#include "game/presentation/characters/HandPose.h"
#include "game/presentation/characters/TamerAnimator.h"
#include "game/presentation/characters/TamerAppearance.h"
#include "game/presentation/characters/TamerFace.h"
#include "game/presentation/characters/TamerRaiseHand.h"
#include "journeys/FieldJourney.h"

namespace test {

using engine::Entity, engine::Key, engine::Vec3, game::FaceExpression;

class TamerLookJourney : public FieldJourney {
protected:
    // Hides the Look that takes a picture's name in other journeys, so that one can't be called by
    // its bare name in here.
    static game::TamerAppearance& Look() { return The<game::TamerAppearance>(); }
    // Asked for anew at each call, because another costume brings another model with its own
    // animator.
    static engine::Animator& Body() { return *Look().CurrentAnimator(); }
    static Vec3 Bone(const std::string& name) { return Body().Owner().Descendant("tamerrig:" + name)->Position(); }

    void UntilFace(FaceExpression expression, double seconds) {
        Until([=] { return The<game::TamerFace>().Current() == expression; }, "an expression", seconds);
    }
};

TEST_F(TamerLookJourney, ACostumeIsWornOnlyIfOwnedAndKeepsTheGearOn) {
    save.gender = "male";
    save.ownedCostumes = {"thai_suit", "male_mage"};
    save.equippedCostume = "thai_suit";
    save.items.push_back({"traveler_cape", 1});
    Enter();
    // The saved suit is on the list of owned ones and still isn't worn: the tamer enters in the
    // default costume, and the record is corrected to match.
    EXPECT_EQ(Look().Current()->id, "male_adventure");
    EXPECT_EQ(Record().equippedCostume, "male_adventure");
    EXPECT_FALSE(Look().Equip("male_paladin"));

    const auto meshes = [] { return Look().ModelRoot().GetAllInChildren<engine::Renderer>().size(); };
    const std::size_t bare = meshes();
    The<game::SaveSession>().Bag.Equip("traveler_cape", {});
    EXPECT_EQ(meshes(), bare + 1);
    EXPECT_TRUE(Look().Equip("male_mage"));
    // The cape must move over to the new model. The count can only stay the same because both
    // costumes have equally many meshes.
    EXPECT_EQ(meshes(), bare + 1);
    The<game::SaveSession>().Bag.Unequip("traveler_cape");
    EXPECT_EQ(meshes(), bare);

    Settle();
    // Entering again shows that the costume was stored and not just put on.
    Reenter();
    EXPECT_EQ(Body().Owner().name, "Costume_male_mage");
}

TEST_F(TamerLookJourney, TheTamerRunsWithFistsOnPlantedFeetAndStandsOnWhatIsThere) {
    Enter();
    Wait(1);
    EXPECT_EQ(The<game::HandPose>().SegmentCount(), 30);
    // The distance from the middle finger to the hand doesn't depend on where the tamer stands. It
    // shrinks when the fingers close.
    const auto grip = [] { return glm::distance(Bone("LeftHandMiddle3"), Bone("LeftHand")); };
    const float loose = grip();

    The<game::TamerMotor>().MoveTo({0, 0, -15});
    Wait(1.5);
    // The dance key must do nothing during a run, so the animator stays in its state.
    Press(Key::G);
    EXPECT_EQ(Body().StateName(), "Locomotion");
    EXPECT_LT(grip(), loose - .015f);
    int framesPlanted = 0;
    for (int frame = 0; frame < 36; ++frame) {
        const Vec3 before = Bone("RightFoot");
        Wait(1. / 60);
        // A foot that moves less than 1 cm in a frame while the body runs on is planted. In .6 s
        // there must be at least 6 such frames.
        framesPlanted += engine::FlatDistance(before, Bone("RightFoot")) < .01f;
    }
    EXPECT_GE(framesPlanted, 6);

    Wait(4);
    const float onLawn = Bone("RightFoot").y;
    Entity& slab = Entity::Create("Slab");
    // The box is 1 high and its middle .2 below the tamer, so its top is .5 - .2 = .3 above the
    // lawn.
    slab.SetPosition(Tamer().Position() - Vec3(0, .2f, 0));
    slab.Add<engine::BoxCollider>();
    Wait(1);
    EXPECT_NEAR(Bone("RightFoot").y, onLawn + .3f, .1f);
    slab.SetLocalRotation(engine::Euler(30.f, 0.f, 0.f));
    slab.SetPosition(Tamer().Position() - Vec3(0, .45f, 0));
    Wait(1);
    // Straight above the middle of a box tilted by 30 degrees, its surface is .5 / cos 30 = .577
    // up. Less the .45 it was lowered by, the foot stands about .13 above the lawn.
    EXPECT_NEAR(Bone("RightFoot").y, onLawn + .5f / std::cos(engine::Radians(30.f)) - .45f, .1f) << "on a slope";

    The<game::TamerRaiseHand>().weight = 1.f;
    Wait(.1);
    EXPECT_GT(The<game::TamerRaiseHand>().HandPosition().y, Bone("Head").y + .2f);
}

TEST_F(TamerLookJourney, AWarpIsNoRunSoTheTamerMayDanceOnArrival) {
    Enter();
    Wait(1);
    auto& body = The<game::TamerAnimator>();
    int dances = 0;
    const game::Subscription danced = body.Danced.Subscribe([&] { ++dances; });
    // Taken as a movement, 12 m in one frame would be 720 m/s, and the tamer would count as
    // running and refuse to dance.
    The<game::TamerMotor>().Agent().Warp(Tamer().Position() + Vec3(12.f, 0.f, 0.f));
    Wait(1. / 60);
    EXPECT_EQ(body.Speed(), 0.f);
    Press(Key::G);
    Wait(.1);
    EXPECT_EQ(dances, 1);
}

TEST_F(TamerLookJourney, TheFaceFollowsWhatHappensAndEveryDanceComesUp) {
    Enter();
    UntilFace(FaceExpression::Blink, 6);
    UntilFace(FaceExpression::Neutral, 1);
    ASSERT_TRUE(The<game::TamerCombat>().UseSkill(game::TamerSkill::Guard));
    UntilFace(FaceExpression::Determined, .5);
    auto& forms = *Partner().Owner().Get<game::MonsterForms>();
    forms.Unlock(core::FormStage::Bloom);
    forms.Energy().Gain(100);
    Press(Key::F);
    UntilFace(FaceExpression::Surprised, .5);
    // Leaves exactly 1 HP, so the tamer is hurt badly but doesn't fall. The pain shows first and
    // sadness follows.
    Tamer().ApplyDamage(nullptr, Tamer().Hp() - 1);
    UntilFace(FaceExpression::Hurt, .1);
    UntilFace(FaceExpression::Sad, 1);

    std::set<float> dances;
    // One press brings up one dance, not necessarily a new one, so it is repeated until all four
    // have been seen or 40 tries are used up.
    for (int tries = 0; tries < 40 && dances.size() < 4; ++tries) {
        Press(Key::G);
        Wait(.4);
        dances.insert(Body().GetFloat("DanceIndex"));
    }
    EXPECT_EQ(dances, std::set({0.f, 1.f, 2.f, 3.f}));
    UntilFace(FaceExpression::Happy, .1);
    // The dance has its own face, so it must be over before the next expression is provoked.
    Until([] { return Body().StateName() == "Locomotion"; }, "the dance's end", 9);

    // HP is low here as well, and yet a target close by has to make the face angry.
    Tamer().SetNetworkHp(Tamer().maxHp / 5);
    The<game::TamerMotor>().Agent().Warp(Wild("ripplet").Position() - engine::Axis::Right * 3.f);
    The<game::TamerCombat>().SetTarget(&Wild("ripplet"));
    UntilFace(FaceExpression::Angry, .5);
}

}  // namespace test
