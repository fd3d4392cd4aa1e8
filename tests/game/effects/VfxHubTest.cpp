#include "game/presentation/effects/VfxHub.h"

#include "engine/ContentTest.h"
#include "game/field/combat/Combatant.h"
#include "game/presentation/effects/CombatVfx.h"
#include "game/presentation/effects/SkillVfx.h"
#include "game/presentation/effects/VfxEffects.h"
#include "game/presentation/effects/toolkit/Recipe.h"
#include "support/Heap.h"

namespace game {
namespace {

using testing::ElementsAre, testing::IsEmpty, testing::UnorderedElementsAre;

class VfxHubTest : public test::ContentTest {
protected:
    static VfxHub& Booted() {
        VfxHub::Boot();
        return *Ref<VfxHub>(VfxHub::Instance());
    }

    static Combatant& Fighter(Element element) {
        auto& fighter = Entity::Create("Fighter").Add<Combatant>();
        fighter.element = element;
        return fighter;
    }

    std::vector<std::string> Playing() const {
        std::vector<std::string> keys;
        for (const auto* effect : world.FindAll<VfxInstance>()) keys.push_back(effect->key);
        return keys;
    }

    static constexpr Vec3 Here{0.f}, There{4.f, 0.f, 0.f};
    VfxHub& hub = Booted();
};

TEST_F(VfxHubTest, KeysLeadToTheirRecipes) {
    const auto tintOf = [](std::string_view key, std::string_view piece) {
        return VfxEffects::Build(key)->Child(piece)->Get<engine::ParticleSystem>()->settings.color.from;
    };
    EXPECT_EQ(tintOf("hit:FIRE", "sparks"), VfxPalette::Of(Element::Fire).mid);
    for (const char* key : {"hit", "hit:", "hit:Fire:Water"})
        EXPECT_EQ(tintOf(key, "sparks"), VfxPalette::Of(Element::None).mid) << key;
    EXPECT_TRUE(VfxEffects::Build("head:EMBER")->Child("flame"));
    EXPECT_FALSE(VfxEffects::Build("head:Fire")->Child("flame"));
    EXPECT_THAT(VfxEffects::Build("imp:Fire")->Children(), IsEmpty());
    for (const char* key : {"", "Hit", ":hit"}) EXPECT_FALSE(hub.Spawn(key, Here)) << key;
}

TEST_F(VfxHubTest, EveryRecipeButAHeadEndsByItself) {
    for (const std::string_view key : VfxEffects::Keys()) {
        const VfxHandle effect = hub.Spawn(std::string(key), Here);
        ASSERT_TRUE(effect) << key;
        StepFor(4.7);
        EXPECT_EQ(bool(effect), key.starts_with("head")) << key;
    }
}

TEST_F(VfxHubTest, ACrowdDropsHitsFirstAndThenItsOldestButNeverALoop) {
    const VfxHandle head = hub.Spawn("head:ember", Here), oldest = hub.Spawn("heal", Here);
    while (hub.LiveCount() < VfxHub::MaxLive) hub.Spawn("heal", Here);
    EXPECT_FALSE(hub.Spawn("hit", Here, engine::NoRotation, 1.f, true));
    for (int i = 0; i < 11; ++i) EXPECT_TRUE(hub.Spawn("death", Here));
    EXPECT_EQ(hub.LiveCount(), VfxHub::MostLive);
    EXPECT_TRUE(head);
    EXPECT_FALSE(oldest);

    StepFor(3);
    EXPECT_EQ(world.FindAll<VfxInstance>(Search::All).size(), 1 + 2 * VfxHub::MostPooledPerKey);
}

TEST_F(VfxHubTest, AStaleHandleLeavesTheNextPlayAlone) {
    const VfxHandle first = hub.Spawn("guard", Here);
    const VfxInstance* instance = first.Get();
    StepFor(2);
    hub.Release(first);
    const VfxHandle second = hub.Spawn("guard", Here), third = hub.Spawn("guard", Here);
    EXPECT_EQ(second.Get(), instance);
    EXPECT_NE(third.Get(), instance);

    hub.Release(first);
    third->Owner().DestroyNow();
    hub.Release(third);
    EXPECT_THAT(Playing(), ElementsAre("guard"));
}

TEST_F(VfxHubTest, AHeadFliesItsArcAndComesBackWhole) {
    for (int flight = 0; flight < 2; ++flight) {
        bool arrived = false;
        hub.Fly("head:rock", Here, There, 1.f, 2.f, [&] { arrived = true; });
        StepFor(.5);
        const auto* rock = world.Find<FxMesh>();
        ASSERT_TRUE(rock);
        EXPECT_LT(glm::distance(rock->Owner().Position(), Vec3(2, 2, 0)), .1f);
        StepFor(1.2);
        EXPECT_TRUE(arrived);
        EXPECT_THAT(Playing(), IsEmpty());
    }
}

TEST_F(VfxHubTest, APeerMayAskOnlyForAStatusOrAHeal) {
    for (const char* key : {"head:ember", "cheer:x", "capbeam", "heal", "hex"}) hub.SpawnForPeer(key, Here);
    EXPECT_THAT(Playing(), UnorderedElementsAre("heal", "hex"));
}

TEST_F(VfxHubTest, APeersSkillIsCheckedBeforeItIsShown) {
    SkillVfx::Preview("Quake", Element::Earth, Here, Vec3(NAN), 3.f, false);
    SkillVfx::Preview("Quake", Element::Earth, Vec3(INFINITY), There, 3.f, false);
    SkillVfx::Preview("Quake", Element::Earth, Here, There, NAN, false);
    for (const int element : {-1, 11}) SkillVfx::Preview("", Element(element), Here, There, 3.f, false);
    SkillVfx::Preview(" Ember Spit ", Element::Water, Here, There, 3.f, false);
    EXPECT_THAT(Playing(), UnorderedElementsAre("vortex:None", "vortex:None", "head:ember"));
}

TEST_F(VfxHubTest, HealsAreSpacedAndASkillHidesItsCastersHitsForAWhile) {
    Combatant &caster = Fighter(Element::Ice), &wild = Fighter(Element::Fire);
    SkillVfx::Play(&caster, "Unsung", Here, There, 3.f, false);
    const auto strikeAndHeal = [&] {
        wild.ApplyDamage(&caster, 10);
        wild.Heal(1);
    };
    strikeAndHeal();
    StepFor(.3);
    strikeAndHeal();
    EXPECT_THAT(Playing(), UnorderedElementsAre("vortex:Ice", "heal"));
    StepFor(.3);
    strikeAndHeal();
    EXPECT_THAT(Playing(), UnorderedElementsAre("vortex:Ice", "heal", "heal", "hit:Ice"));
}

TEST_F(VfxHubTest, TenMinutesOfFightingLeaveNothingBehind) {
    // The first minute fills the pools. From then on the heap measured the same to the byte in both builds, over the
    // 17 fights in which 510 fighters come and go: this is less than one record kept for each of them, or than 250
    // bytes for each fight.
    constexpr std::size_t MostGrowthBytes = 4096;
    const auto fight = [&] {
        for (const std::string_view skill : SkillVfx::Choreographed()) {
            Combatant &caster = Fighter(Element::Fire), &wild = Fighter(Element::Water);
            SkillVfx::Play(&caster, std::string(skill), Here, There, 2.f, false);
            caster.ApplyDamage(&wild, 10);
            caster.Heal(5);
            wild.Kill();
            for (Combatant* fighter : {&caster, &wild}) fighter->Owner().Destroy();
            for (int step = 0; step < 20; ++step) world.Step(.1);
        }
        StepFor(3);
    };
    while (Time::Now() < 60) fight();
    const std::size_t entities = world.EntityCount(), heap = test::HeapBytes();
    while (Time::Now() < 600) fight();
    EXPECT_EQ(world.EntityCount(), entities);
    EXPECT_LE(test::HeapBytes(), heap + MostGrowthBytes);
    EXPECT_EQ(hub.LiveCount(), 0);
    EXPECT_EQ(hub.Owner().Get<CombatVfx>()->FightersRemembered(), 0);
}

}  // namespace
}  // namespace game
