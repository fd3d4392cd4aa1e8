/*
 * Binds a GetUpSkeleton to small hand-built rigs, applies get-up poses and measures in degrees how
 * far the bones have turned. Body builds a fresh rig and leaves its top in `root`, where Find
 * looks bones up by name, so Body has to run before Bind and Find. The tests cover how a bend is
 * shared along the spine, legs that lack feet, poses laid over animated bones, and the lowest
 * point of the body at several scales.
 */
#include "game/story/staging/GetUpSkeleton.h"

#include <numeric>

#include <gtest/gtest.h>

#include "engine/WorldTest.h"
#include "game/story/staging/TamerGetUp.h"

namespace game {
namespace {

using Pose = TamerGetUp::Pose;

class GetUpSkeletonTest : public test::WorldTest {
protected:
    // The height is a world height, not an offset from the parent: the foot is given .1 although
    // it hangs from a shin at .45.
    static Entity& Joint(Entity& parent, std::string_view name, float height) {
        Entity& joint = parent.CreateChild(std::string(name));
        joint.SetPosition({0.f, height, 0.f});
        return joint;
    }
    // Measured from no rotation at all, so it equals the pose's own bend only on a bone that was
    // unrotated before the pose.
    static float Bend(const Entity& bone) { return engine::AngleBetween(bone.LocalRotation(), engine::NoRotation); }

    /// A new model of hips, the given spine, a head and two legs, which may end without feet.
    Entity& Body(std::span<const std::string_view> spine, bool feet = true) {
        root = &Entity::Create("Model");
        Entity& hips = Joint(*root, "rig:Hips", .9f);
        Entity* above = &hips;
        // Each spine bone is the child of the one before, at 1.1, 1.2, 1.3 and so on, and the neck
        // then hangs from the last.
        for (float height = 1.f; const std::string_view name : spine) above = &Joint(*above, name, height += .1f);
        Joint(Joint(*above, "Neck", 1.5f), "HEAD", 1.6f);
        for (const std::string side : {"Left", "Right"}) {
            Entity& leg = Joint(Joint(hips, side + "UpLeg", .8f), side + "Leg", .45f);
            if (feet) Joint(leg, side + "Foot", .1f);
        }
        return hips;
    }
    Entity& Find(std::string_view name) const { return *root->Descendant(name); }

    Entity* root = nullptr;
    GetUpSkeleton skeleton;
};

TEST_F(GetUpSkeletonTest, TheSpineTakesTheWholeBendLowestBoneMostWhateverTheRigCallsItsBones) {
    // Each bone weighs .32 of the one below it, and the weights are divided by their sum. With
    // three bones the sum is 1.4224, so the 104 degrees of Sitting split into about 73.1, 23.4 and
    // 7.5.
    const std::vector<std::pair<std::vector<std::string_view>, std::vector<float>>> rigs{
        {{"tamerrig:Spine"}, {1.f}},
        {{"Spine", "rig:SPINE1", "spine2"}, {1.f, .32f, .1024f}},
        {{"Torso", "Abdomen"}, {1.f, .32f}},
    };
    for (const auto& [spine, weights] : rigs) {
        SCOPED_TRACE(spine.front());
        Body(spine);
        skeleton.Bind(*root);
        ASSERT_TRUE(skeleton.Valid());
        skeleton.Apply(TamerGetUp::Sitting, Axis::Right);

        const float total = std::accumulate(weights.begin(), weights.end(), 0.f);
        for (std::size_t i = 0; i < spine.size(); ++i)
            EXPECT_NEAR(Bend(Find(spine[i])), 104.f * weights[i] / total, .05f) << spine[i];
        EXPECT_NEAR(Bend(Find("Neck")), 0.f, .01f);
    }

    // The last rig of the loop is still bound and still sitting. The new pose replaces the old
    // one, and its 8 degrees above the spine go 3.2 to the neck and 4.8 to the head.
    skeleton.Apply(TamerGetUp::Tucked, Axis::Right);
    EXPECT_NEAR(Bend(Find("Neck")), .4f * 8.f, .05f);
    EXPECT_NEAR(Bend(Find("HEAD")), .6f * 8.f, .05f);
    EXPECT_NEAR(Bend(Find("LeftLeg")), 108.f, .05f);
}

TEST_F(GetUpSkeletonTest, LegsWithoutAFootStayStraightAndOffTheGround) {
    Body(std::array<std::string_view, 1>{"Spine"}, false);
    skeleton.Bind(*root);
    EXPECT_FALSE(skeleton.HasLegs());
    skeleton.Apply(TamerGetUp::Tucked, Axis::Right);
    EXPECT_NEAR(Bend(Find("LeftUpLeg")), 0.f, .01f);
    EXPECT_NEAR(Bend(Find("RightLeg")), 0.f, .01f);
    // The hips rest on the ground; the knees below them do not count.
    EXPECT_NEAR(skeleton.LowestY(), .9f - .15f, 1e-4f);

    GetUpSkeleton none;
    none.Bind(Entity::Create("Prop"));
    EXPECT_FALSE(none.Valid());
    // Infinity loses to any real height when the lowest of several is sought.
    EXPECT_EQ(none.LowestY(), std::numeric_limits<float>::infinity());
}

TEST_F(GetUpSkeletonTest, APoseAppliedAgainIsThePoseAndAnAnimatedBoneBendsFromWhereTheClipLeftIt) {
    Body(std::array<std::string_view, 2>{"Spine", "Spine1"});
    Entity& spine = Find("Spine");
    const Quat bind = spine.LocalRotation();
    skeleton.Bind(*root);
    // Were the bend added to the last frame's result, three frames would triple it; it stays at
    // 110 / 1.32, about 83.3 degrees.
    for (int frame = 0; frame < 3; ++frame) skeleton.Apply(TamerGetUp::Tucked, Axis::Right);
    EXPECT_NEAR(Bend(spine), 110.f / 1.32f, .05f);
    skeleton.Apply(TamerGetUp::Standing, Axis::Right);
    EXPECT_LT(engine::AngleBetween(spine.LocalRotation(), bind), .01f);

    const Quat clip = engine::AngleAxis(30.f, Axis::Up);
    // Stands for an animation clip writing the bone between two poses. The next bend has to start
    // from this rotation, not from the one found by Bind.
    spine.SetLocalRotation(clip);
    skeleton.Apply(TamerGetUp::Sitting, Axis::Right);
    EXPECT_NEAR(engine::AngleBetween(spine.LocalRotation(), clip), 104.f / 1.32f, .05f);
}

TEST_F(GetUpSkeletonTest, TheFleshRoundTheBonesScalesWithTheHipsDownToAFloor) {
    // `unit` scales the .07 between the foot joint and the sole. It follows the hips' scale at 1
    // and .5 but stops at .05, so at scale .01 the margin is .0035 and not .0007.
    for (const auto [scale, unit] : {std::pair(1.f, 1.f), {.5f, .5f}, {.01f, .05f}}) {
        Entity& hips = Body(std::array<std::string_view, 1>{"Spine"});
        hips.SetLocalScale(scale);
        skeleton.Bind(*root);
        // The lowest is a foot, at 0.1 m when unscaled: its joint moves with the hips' scale.
        EXPECT_NEAR(skeleton.LowestY(), Find("RightFoot").Position().y - .07f * unit, 1e-4f) << scale;
    }
}

}  // namespace
}  // namespace game
