/*
 * Runs a baked scene without the game's field and checks text, scrolling, typing, path finding,
 * animation, particles and drawing costs in one go. The interface is tried first, then a creature
 * is sent past the crystals while every poll checks its path and its footing.
 */
#include "base/Files.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "engine/terrain/Terrain.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/InputField.h"
#include "journeys/Journey.h"

namespace test {
namespace {

using namespace engine;

// The whole engine at once, from baked content to pixels. The picture is left in build/glade.png.
TEST_F(Journey, ACreatureWalksRoundTheCrystalsWhileThePlayerReadsScrollsAndTypes) {
    StartIn("Glade");
    Until("ผู้พิทักษ์ป่าศักดิ์สิทธิ์");
    const World& world = World::Current();

    const Vec2 list = world.Find("List")->Get<UiRect>()->OnScreen().Center();
    EXPECT_FALSE(Sees("เฝ้าดูพระอาทิตย์ตก"));
    Scroll(list, -1);
    Until("เฝ้าดูพระอาทิตย์ตก");

    Tap("Panel/Name");
    // The last letter is typed once too often, and one Backspace has to take away just that one.
    Type("น้องเปลวจิ๋วว");
    Press(Key::Backspace);
    EXPECT_EQ(world.Find<InputField>()->GetText(), "น้องเปลวจิ๋ว");

    Entity& embit = *world.Find("Embit");
    NavAgent& agent = *embit.Get<NavAgent>();
    const Entity& knee = *embit.Descendant("FrontKnee.R");
    const Quat standing = knee.LocalRotation();
    float widestStride = 0;
    // The goal lies behind the crystals at the origin, so the agent has to go round them.
    ASSERT_TRUE(agent.SetDestination({-.1, 0, -1.9}));
    Until(
        [&] {
            // The test itself passes the agent's speed to the animator at each poll; without it
            // the legs would have no speed to follow and the stride below would stay small.
            embit.Get<Animator>()->SetFloat("Speed", glm::length(agent.Velocity()));
            widestStride = std::max(widestStride, AngleBetween(standing, knee.LocalRotation()));
            EXPECT_GT(glm::length(Flat(embit.Position())), .7f) << "the straight way leads through the crystals";
            EXPECT_NEAR(embit.Position().y, Terrain::Active()->HeightAt(embit.Position()), .001f);
            return embit.Position().z < -1.15f;
        },
        "the creature to pass the crystals");
    EXPECT_GT(widestStride, 10.f);
    EXPECT_GT(world.Find<ParticleSystem>()->Particles().size(), 20u);

    Shot(base::ContentFolder().parent_path() / "glade.png");
    EXPECT_LT(Graphics::Current()->Counters().triangles, 150'000);
    EXPECT_LT(Graphics::Current()->Counters().draws, 300);
}

}  // namespace
}  // namespace test
