/*
 * Exercises the effect hub from the text key to the pooled instance. A key is built into a tree of
 * pieces by its recipe, the hub plays it and hands out a handle, and a finished instance goes back
 * to a pool for its key. Combat events and skills reach the hub through listeners and static
 * calls, so those tests cause damage or play a skill and then read the keys that are playing.
 * Limits on crowds, stale handles, input from peers and long fights are covered as well.
 */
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
    // This initialises the member hub, so the hub is running before a test body starts and hears
    // the first damage dealt.
    static VfxHub& Booted() {
        VfxHub::Boot();
        return *Ref<VfxHub>(VfxHub::Instance());
    }

    static Combatant& Fighter(Element element) {
        auto& fighter = Entity::Create("Fighter").Add<Combatant>();
        fighter.element = element;
        return fighter;
    }

    // Instances resting in a pool are not part of this search, so the list holds what is on show
    // now. Search::All, used further down, counts the pooled ones too.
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
    // The element is matched whatever its case. With no element, an empty one or a part too many,
    // the recipe still builds but in neutral colours.
    EXPECT_EQ(tintOf("hit:FIRE", "sparks"), VfxPalette::Of(Element::Fire).mid);
    for (const char* key : {"hit", "hit:", "hit:Fire:Water"})
        EXPECT_EQ(tintOf(key, "sparks"), VfxPalette::Of(Element::None).mid) << key;
    // A head is chosen by style and not by element, so "Fire" gives a head without a flame.
    EXPECT_TRUE(VfxEffects::Build("head:EMBER")->Child("flame"));
    EXPECT_FALSE(VfxEffects::Build("head:Fire")->Child("flame"));
    // An impact with an unknown style builds an empty effect, whereas an unknown kind is refused
    // by the hub. The kind itself must match in case, hence "Hit" fails.
    EXPECT_THAT(VfxEffects::Build("imp:Fire")->Children(), IsEmpty());
    for (const char* key : {"", "Hit", ":hit"}) EXPECT_FALSE(hub.Spawn(key, Here)) << key;
}

TEST_F(VfxHubTest, RecipesKeepTheirColoursAndMeasures) {
    // Several pieces may share one name, so all children are searched and their motions returned
    // in the order they were added. The colour checks below depend on that order.
    const auto motions = [](std::string_view key, std::string_view piece) {
        std::vector<FxMesh::Motion> found;
        for (const Entity* child : VfxEffects::Build(key)->Children()) {
            if (child->name == piece) found.push_back(child->Get<FxMesh>()->motion);
        }
        return found;
    };
    const auto colours = [&](std::string_view key) {
        std::vector<Color> found;
        for (const FxMesh::Motion& ring : motions(key, "ring")) found.push_back(ring.color);
        return found;
    };
    const Pal fire = VfxPalette::Of(Element::Fire);
    const Color gold = VfxPalette::Gold;
    EXPECT_THAT(colours("capbeam:Fire"), ElementsAre(fire.core.WithAlpha(.85f), gold.WithAlpha(.85f),
                                                     fire.core.WithAlpha(.85f), gold.WithAlpha(.85f)));
    EXPECT_THAT(colours("capegg:Fire"),
                ElementsAre(gold.WithAlpha(.9f), fire.core.WithAlpha(.9f), gold.WithAlpha(.9f)));

    // A picture grows until the visible edge of its texture reaches the radius.
    EXPECT_NEAR(motions("caprune:Fire", "outer").at(0).scaleTo.x, 2.f * 3.3f / .94f, 1e-5f);
    // The ring becomes visible at .82 of its texture, so for a radius of 2.4 it must grow to 4.8 /
    // .82 = 5.85. The cracks fill their texture and need no such allowance.
    EXPECT_NEAR(motions("capok", "ring").at(0).scaleTo.x, 2.f * 2.4f / .82f, 1e-5f);
    EXPECT_NEAR(motions("imp:quake", "cracks").at(0).scaleTo.x, 2.f * 3.5f, 1e-5f);
    // A death is shown .7 above the fighter's position, so -.62 brings its ring down to .08 above
    // the ground.
    EXPECT_FLOAT_EQ(motions("death", "ring").at(0).position.y, -.62f);
    EXPECT_FLOAT_EQ(motions("levelup", "column").at(0).scaleFrom.y, 5.5f);
    EXPECT_FLOAT_EQ(motions("guard", "dome").at(0).position.y, .85f);
    EXPECT_FLOAT_EQ(motions("caphand:Fire", "r1").at(0).baseEuler.x, 90.f);

    // A head has to last for a flight of unknown length, so every particle system in it must loop.
    for (const auto* system : VfxEffects::Build("head:gust")->GetAllInChildren<engine::ParticleSystem>(Search::All))
        EXPECT_TRUE(system->settings.loop);
    EXPECT_EQ(VfxEffects::Build("head:EMBER")->name, "Head:EMBER");
    EXPECT_EQ(VfxEffects::Build("vortex:Wind")->Child("swirl")->Get<FxMesh>()->motion.color,
              VfxPalette::Of(Element::Wind).mid.WithAlpha(.8f));
}

TEST_F(VfxHubTest, EveryRecipeButAHeadEndsByItself) {
    for (const std::string_view key : VfxEffects::Keys()) {
        const VfxHandle effect = hub.Spawn(std::string(key), Here);
        ASSERT_TRUE(effect) << key;
        // The wait is longer than the longest recipe that ends. The heads stay alive through the
        // rest of the loop, as nothing releases them.
        StepFor(4.7);
        EXPECT_EQ(bool(effect), key.starts_with("head")) << key;
    }
}

TEST_F(VfxHubTest, ACrowdDropsHitsFirstAndThenItsOldestButNeverALoop) {
    // The head is spawned before the heal and is the older of the two, so it shows that a loop is
    // passed over when the oldest has to go.
    const VfxHandle head = hub.Spawn("head:ember", Here), oldest = hub.Spawn("heal", Here);
    while (hub.LiveCount() < VfxHub::MaxLive) hub.Spawn("heal", Here);
    // There are two limits. At MaxLive a spawn marked as a hit by its last argument is turned
    // away, while others are still let in up to MostLive. From there on a new effect takes the
    // place of the oldest that does not loop.
    EXPECT_FALSE(hub.Spawn("hit", Here, engine::NoRotation, 1.f, true));
    for (int i = 0; i < 11; ++i) EXPECT_TRUE(hub.Spawn("death", Here));
    EXPECT_EQ(hub.LiveCount(), VfxHub::MostLive);
    EXPECT_TRUE(head);
    EXPECT_FALSE(oldest);

    StepFor(3);
    // By now the heals and deaths have ended. What is left is the playing head and the two pools,
    // each cut down to its own limit; the refused hit made no instance.
    EXPECT_EQ(world.FindAll<VfxInstance>(Search::All).size(), 1 + 2 * VfxHub::MostPooledPerKey);
}

TEST_F(VfxHubTest, AStaleHandleLeavesTheNextPlayAlone) {
    const VfxHandle first = hub.Spawn("guard", Here);
    const VfxInstance* instance = first.Get();
    // The guard has ended by itself and its instance is back in the pool, so this release comes
    // too late and must not put it there twice. A double entry would give second and third the
    // same instance.
    StepFor(2);
    hub.Release(first);
    const VfxHandle second = hub.Spawn("guard", Here), third = hub.Spawn("guard", Here);
    EXPECT_EQ(second.Get(), instance);
    EXPECT_NE(third.Get(), instance);

    // The old handle points to the instance that second is using, so it has to be recognised as
    // belonging to an earlier play. The third is destroyed behind the hub's back, and releasing it
    // must do no harm either.
    hub.Release(first);
    third->Owner().DestroyNow();
    hub.Release(third);
    EXPECT_THAT(Playing(), ElementsAre("guard"));
}

TEST_F(VfxHubTest, AHeadFliesItsArcAndComesBackWhole) {
    // The second flight can take the instance that the first gave back, so anything the arrival
    // hid or stopped has to be restored.
    for (int flight = 0; flight < 2; ++flight) {
        bool arrived = false;
        hub.Fly("head:rock", Here, There, 1.f, 2.f, [&] { arrived = true; });
        StepFor(.5);
        const auto* rock = world.Find<FxMesh>();
        ASSERT_TRUE(rock);
        // Half way along the ground is (2, 0, 0), and the arc adds its full height of 2 there.
        EXPECT_LT(glm::distance(rock->Owner().Position(), Vec3(2, 2, 0)), .1f);
        StepFor(1.2);
        EXPECT_TRUE(arrived);
        EXPECT_THAT(Playing(), IsEmpty());
    }
}

TEST_F(VfxHubTest, APeerMayAskOnlyForAStatusOrAHeal) {
    // The key has to match exactly: even a known status with something added, such as "cheer:x",
    // is refused.
    for (const char* key : {"head:ember", "cheer:x", "capbeam", "heal", "hex"}) hub.SpawnForPeer(key, Here);
    EXPECT_THAT(Playing(), UnorderedElementsAre("heal", "hex"));
}

TEST_F(VfxHubTest, APeersSkillIsCheckedBeforeItIsShown) {
    // A position or radius that is not finite drops the whole preview, so the first three calls
    // show nothing. An element out of range is shown as neutral instead, which accounts for the
    // two vortices.
    SkillVfx::Preview("Quake", Element::Earth, Here, Vec3(NAN), 3.f, false);
    SkillVfx::Preview("Quake", Element::Earth, Vec3(INFINITY), There, 3.f, false);
    SkillVfx::Preview("Quake", Element::Earth, Here, There, NAN, false);
    for (const int element : {-1, 11}) SkillVfx::Preview("", Element(element), Here, There, 3.f, false);
    // The spaces around the name are ignored in the look-up, and the head comes from the skill and
    // not from the Water passed in.
    SkillVfx::Preview(" Ember Spit ", Element::Water, Here, There, 3.f, false);
    EXPECT_THAT(Playing(), UnorderedElementsAre("vortex:None", "vortex:None", "head:ember"));
}

TEST_F(VfxHubTest, HealsAreSpacedAndASkillHidesItsCastersHitsForAWhile) {
    Combatant &caster = Fighter(Element::Ice), &wild = Fighter(Element::Fire);
    // A skill without a show of its own gives the vortex and starts the time in which the caster's
    // hits are not shown separately.
    SkillVfx::Play(&caster, "Unsung", Here, There, 3.f, false);
    const auto strikeAndHeal = [&] {
        wild.ApplyDamage(&caster, 10);
        wild.Heal(1);
    };
    strikeAndHeal();
    StepFor(.3);
    // At .3 s the heal is too close to the last one and the hit is still hidden, so nothing is
    // added. At .6 s both waits are over and each strike and heal shows again.
    strikeAndHeal();
    EXPECT_THAT(Playing(), UnorderedElementsAre("vortex:Ice", "heal"));
    StepFor(.3);
    strikeAndHeal();
    EXPECT_THAT(Playing(), UnorderedElementsAre("vortex:Ice", "heal", "heal", "hit:Ice"));
}

TEST_F(VfxHubTest, AnEffectLastsForItsLongestPieceAndFightsShowWhereTheyHappen) {
    // The death's motes burst at .02 s into a play of .05 s and live up to 1.3 s.
    const VfxHandle death = hub.Spawn("death", Here);
    StepFor(1.3);
    EXPECT_TRUE(death);
    StepFor(.1);
    EXPECT_FALSE(death);

    Combatant& wild = Fighter(Element::Water);
    // Damage without an attacker has no element to take and shows a neutral hit, while the death
    // takes the element of the one who died.
    wild.ApplyDamage(nullptr, 10);
    wild.Kill();
    std::map<std::string, float> heights;
    // A missing key would read as a height of 0 below, so an effect that was not spawned fails the
    // check as well.
    for (const auto* effect : world.FindAll<VfxInstance>()) heights[effect->key] = effect->Owner().Position().y;
    EXPECT_FLOAT_EQ(heights["hit:None"], .8f);
    EXPECT_FLOAT_EQ(heights["death:Water"], .7f);

    const VfxHandle line = hub.Spawn("line:gale", Here);
    const auto& emitter = line->Owner().Child("line_streaks")->Get<engine::ParticleSystem>()->settings.shape;
    line->SetLine(6.f);
    // The emitter is a box around its centre, so a line of 6 needs its centre at 3 to start at the
    // origin. The width is left alone, and a length below .1 is raised to .1.
    EXPECT_FLOAT_EQ(emitter.position.z, 3.f);
    EXPECT_FLOAT_EQ(emitter.scale.z, 6.f);
    EXPECT_FLOAT_EQ(emitter.scale.x, .7f);
    line->SetLine(.05f);
    EXPECT_FLOAT_EQ(emitter.scale.z, .1f);

    Entity& orb = Entity::Create("Orb");
    VfxHub::AttachOrbGlow(orb);
    // Attaching twice must not double the glow.
    VfxHub::AttachOrbGlow(orb);
    EXPECT_EQ(std::ranges::count(orb.Children(), std::string("OrbGlow"), &Entity::name), 1);
    const auto systems = orb.Child("OrbGlow")->GetAllInChildren<engine::ParticleSystem>();
    ASSERT_EQ(systems.size(), 3);
    for (const auto* system : systems) EXPECT_TRUE(system->settings.loop && system->playOnEnable);
}

TEST_F(VfxHubTest, ASkillWithoutAShowOfItsOwnTakesItsShapeFromItsRadius) {
    Combatant& caster = Fighter(Element::Fire);
    // This is declared before the subscription that writes to it, so it is destroyed after it.
    std::string heard;
    const Subscription played = SkillVfx::Played.Subscribe(
        [&](Combatant*, const std::string& name, const Vec3&, const Vec3&, float, bool) { heard = name; });
    const auto scaleOf = [&](std::string_view key) {
        for (const auto* effect : world.FindAll<VfxInstance>()) {
            if (effect->key == key) return effect->Owner().LocalScale().x;
        }
        return 0.f;
    };

    SkillVfx::Play(&caster, "Sudden Storm", Here, There, 2.4f, false);
    // The radius decides the shape: 2.4 gives a vortex at 2.4 / 2.5 = .96, while 2 gives a ground
    // impact at 2 / 1.5, which is looked for .25 s after the call.
    EXPECT_NEAR(scaleOf("vortex:Fire"), .96f, 1e-5f);
    StepFor(3);
    SkillVfx::Play(&caster, "Sudden Storm", Here, There, 2.f, false);
    StepFor(.25);
    EXPECT_NEAR(scaleOf("gimp:Fire"), 2.f / 1.5f, 1e-5f);
    EXPECT_EQ(heard, "Sudden Storm");

    SkillVfx::Play(&caster, "  Ember Spit ", Here, There, 2.f, false);
    // Listeners get the name just as it was passed, with its spaces, although the look-up ignores
    // them.
    EXPECT_EQ(heard, "  Ember Spit ");
    EXPECT_THAT(Playing(), testing::Contains("head:ember"));
}

TEST_F(VfxHubTest, TenMinutesOfFightingLeaveNothingBehind) {
    // The first minute fills the pools. From then on the heap measured the same to the byte in both builds, over the
    // 17 fights in which 510 fighters come and go: this is less than one record kept for each of them, or than 250
    // bytes for each fight.
    constexpr std::size_t MostGrowthBytes = 4096;
    const auto fight = [&] {
        // One fight is 15 skills of 2 s and 3 s of rest, 33 s in all. Two fights pass the first
        // minute, and 17 more take the time from 66 s past 600 s.
        for (const std::string_view skill : SkillVfx::Choreographed()) {
            Combatant &caster = Fighter(Element::Fire), &wild = Fighter(Element::Water);
            SkillVfx::Play(&caster, std::string(skill), Here, There, 2.f, false);
            caster.ApplyDamage(&wild, 10);
            caster.Heal(5);
            wild.Kill();
            // The fighters are destroyed while the skill is still playing, so its show has to
            // finish without them.
            for (Combatant* fighter : {&caster, &wild}) fighter->Owner().Destroy();
            for (int step = 0; step < 20; ++step) world.Step(.1);
        }
        // The rest lets the last effects end, so both measurements are taken at the same quiet
        // point of the cycle.
        StepFor(3);
    };
    while (Time::Now() < 60) fight();
    const std::size_t entities = world.EntityCount(), heap = test::HeapBytes();
    while (Time::Now() < 600) fight();
    EXPECT_EQ(world.EntityCount(), entities);
    EXPECT_LE(test::HeapBytes(), heap + MostGrowthBytes);
    EXPECT_EQ(hub.LiveCount(), 0);
    // What CombatVfx keeps for a fighter must go when the fighter does, or the record would grow
    // with every fight.
    EXPECT_EQ(hub.Owner().Get<CombatVfx>()->FightersRemembered(), 0);
}

}  // namespace
}  // namespace game
