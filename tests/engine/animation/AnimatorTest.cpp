/*
 * Checks the animator through a single bone whose place reveals its state: y says which clips are
 * mixed and in what shares, x how far through them it is. The fixture builds a small model, gives
 * its animator the controller below and steps the world at 60 frames a second, so frame counts
 * translate directly into clip times.
 */
#include "engine/animation/Animator.h"

#include <gmock/gmock.h>

#include "engine/WorldTest.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"

namespace {

using namespace engine;

// The numbers beside the clips are the values of Speed at which each plays alone. The model has no
// clip for Fly, and a count of 1 leaves 0 as the only value that Pick can get.
constexpr std::string_view Controller = R"({"AnimatorController": {
    "parameters": {"Speed": "Float", "Flying": "Bool", "Hit": "Trigger", "Pick": "Float"},
    "states": [
        {"name": "Ground", "clips": {"Idle": 0, "Walk": 1, "Run": 3}, "blend": "Speed", "fastestPace": 2,
         "transitions": [{"to": "Fly", "when": ["Flying"]}]},
        {"name": "Fly"},
        {"name": "Hit", "loop": false, "pickOnEnter": {"parameter": "Pick", "count": 1},
         "transitions": [{"to": "Ground", "when": ["Speed < 9"], "exitTime": 1, "fadeSeconds": 0.5}]}],
    "fromAnyState": [{"to": "Hit", "when": ["Hit"], "fadeSeconds": 0}]}})";

/// Moves the bone along x from 0 to 1, at a height that tells the clips apart.
AnimationClip Slide(std::string name, float height, float seconds, float stride) {
    return {
        std::move(name), seconds, stride, {{.positions = {{0.f, seconds}, {{0.f, height, 0.f}, {1.f, height, 0.f}}}}}};
}

class AnimatorTest : public test::WorldTest {
protected:
    AnimatorTest() {
        model->nodes = {{.name = "Bone"}, {.name = "Body"}};
        // A mesh bound to the bone gives the figure the skinned renderer whose Seen event a test
        // raises.
        model->parts = {{.node = 1, .mesh = std::make_shared<Mesh>(), .bones = {0}}};
        model->clips = {Slide("Idle", 0.f, 4.f, 0.f), Slide("Walk", 1.f, 1.f, 1.f), Slide("Run", 2.f, .5f, 2.f),
                        Slide("Hit", 10.f, .5f, 0.f)};
        BuildModel(model, root);
        animator = root.Get<Animator>();
        animator->SetController(AnimatorController::Load(Controller).value());
        // Nothing is drawn here, so without this the bones would stand still.
        animator->animateUnseen = true;
    }

    Vec3 Bone() const { return root.Child("Bone")->LocalPosition(); }

    std::shared_ptr<Model> model = std::make_shared<Model>();
    Entity& root = Entity::Create("Figure");
    Animator* animator;
};

// Speed 2 lies halfway between Walk at 1 and Run at 3, so height and stride are both averages of 1
// and 2. Thirty frames at 2 m/s cover one metre.
TEST_F(AnimatorTest, BlendedGaitsShareAPhaseAndKeepPaceWithTheGround) {
    animator->SetFloat("Speed", 2.f);
    Step(30);
    EXPECT_NEAR(Bone().y, 1.5f, 1e-4f);
    // One metre of a stride of one and a half.
    EXPECT_NEAR(Bone().x, 1.f / 1.5f, 1e-3f);
}

// Hit lasts 30 frames and then fades for 30 more. Frame 20 shows it alone, as it enters with no
// fade; frame 45 is halfway through the fade from 10 to 0; frame 75 is past it. Had the trigger
// stayed set, the transition from any state would have led back into Hit.
TEST_F(AnimatorTest, ATriggerIsTakenOnceAndItsStateFadesOutAtItsEnd) {
    animator->SetFloat("Pick", 5.f);
    animator->SetTrigger("Hit");
    Step(20);
    EXPECT_EQ(Bone().y, 10.f);
    EXPECT_EQ(animator->StateName(), "Hit");
    EXPECT_EQ(animator->GetFloat("Pick"), 0.f);
    Step(25);
    EXPECT_NEAR(Bone().y, 5.f, 1.f);
    Step(30);
    EXPECT_EQ(Bone().y, 0.f);
    EXPECT_EQ(animator->StateName(), "Ground");
}

TEST_F(AnimatorTest, AStateWithoutItsClipIsNeverEntered) {
    animator->SetBool("Flying", true);
    Step(5);
    EXPECT_EQ(animator->StateName(), "Ground");
}

TEST_F(AnimatorTest, CanBeHeldAtAnyMoment) {
    animator->speed = 0.f;
    // The second argument is a fraction of the clip, not seconds: a quarter of the way gives x =
    // 0.25, while 0.25 s of this half-second clip would give 0.5.
    animator->Play("Hit", .25f);
    animator->Evaluate();
    EXPECT_EQ(Bone(), Vec3(.25f, 10.f, 0.f));
    Step(10);
    EXPECT_EQ(Bone(), Vec3(.25f, 10.f, 0.f));
}

TEST_F(AnimatorTest, UnseenBonesStandStillAndCatchUpWhenDrawn) {
    animator->animateUnseen = false;
    Step(60);
    EXPECT_EQ(Bone().x, 0.f);
    // Time ran on unseen: one second of the four-second Idle is a quarter, and the event alone
    // applies it, without another step.
    root.GetInChildren<SkinnedMeshRenderer>()->Seen.Raise();
    EXPECT_NEAR(Bone().x, .25f, 1e-3f);
}

// The tall body lacks Idle and borrows it from the shared model, yet keeps its own bone height of
// 5. The copy starts the clip afresh: its 120 frames are 2 s of 4, so x is 0.5, where carrying on
// from the original would give 0.75.
TEST_F(AnimatorTest, SharedClipsKeepABodysOwnProportionsAlsoInACopy) {
    auto tall = std::make_shared<Model>();
    tall->nodes = {{.name = "Bone", .rest = {.position = {0.f, 5.f, 0.f}}}};
    tall->clips = {{.name = "Bow"}};
    animator->Controller()->sharedClips = model;
    Entity& other = Entity::Create("Tall");
    BuildModel(tall, other);
    other.Get<Animator>()->SetController(animator->Controller());
    Step(60);
    const Entity& copy = other.Copy();
    Step(120);
    EXPECT_LT(glm::distance(copy.Child("Bone")->LocalPosition(), {.5f, 5.f, 0.f}), 1e-3f);
}

// One load reports both the missing state and the missing parameter, the latter without its "not".
TEST(AnimatorControllerTest, RefusesNamesThatItLacks) {
    const auto loaded = AnimatorController::Load(
        R"({"AnimatorController": {"states": [{"name": "Idle", "transitions": [{"to": "Swim", "when": ["not Dry"]}]}]}})");
    EXPECT_THAT(loaded.error().message, testing::AllOf(testing::HasSubstr("\"Swim\""), testing::HasSubstr("\"Dry\"")));
}

}  // namespace
