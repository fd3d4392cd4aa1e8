/*
 * Runs whole boss moves frame by frame on a bare floor and checks hits, warnings, states and what
 * is left behind. A boss either decides for itself and announces its moves as cues, or is a puppet
 * that plays cues and follows snapshots. Most tests force a move through a cue, step until a state
 * is reached, and then read the fighters' HP or the named entities among the scene's roots.
 * Fighters have 200 HP and bosses 10000, which the expected damage rests on.
 */
#include <gmock/gmock.h>

#include "engine/ContentTest.h"
#include "engine/assets/Template.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Colliders.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "game/boss/behaviour/SpermCellBoss.h"

namespace game {
namespace {

using enum BossState;
using enum BossAttack;

/// Bosses without a body, on a bare floor.
class BossBehaviourTest : public test::ContentTest {
protected:
    // The box is 1 thick and centred at -0.5, so its top lies at height 0. It has to exist before
    // the navigation mesh is built, since that is gathered from the scene's roots.
    BossBehaviourTest() {
        auto& floor = Entity::Create("Floor").Add<engine::BoxCollider>();
        floor.center = {0.f, -.5f, 0.f};
        floor.size = {50.f, 1.f, 50.f};
        Entity::Create("Navigation")
            .Add<engine::NavSurface>(engine::BuildNavMesh(engine::NavGeometry::Gather(world.SceneRoots())).value());
    }

    static SpermCellBoss& Spawn(bool puppet, BossVariant kind = BossVariant::Sperm) {
        const auto model = engine::Template::Load(R"({"name": "Boss"})").value();
        auto& boss = SpermCellBoss::Spawn(*model, {}, 0.f, 1, 10000, 0, "Boss", kind);
        boss.Puppet = puppet;
        boss.ArenaRadius = 20.f;
        return boss;
    }

    // Healing after the configuration starts the fighter at its full 200 HP.
    static Combatant& Partner(const Vec3& at) {
        Combatant& partner = Entity::Create("Partner").Add<Combatant>();
        partner.ConfigureProxy(Faction::Player, "Partner", 200);
        partner.HealFull();
        partner.Owner().SetPosition(at);
        return partner;
    }

    /// Has any boss make this move.
    static void Play(SpermCellBoss& boss, BossAttack attack) {
        // The flag is raised only for the call and then put back, so a boss that decides for
        // itself can be forced into a move and carries on alone afterwards.
        const bool puppet = std::exchange(boss.Puppet, true);
        boss.PlayCue({.kind = static_cast<std::uint8_t>(BossCue::CueMove + std::to_underlying(attack))});
        boss.Puppet = puppet;
    }

    void StepUntil(const SpermCellBoss& boss, BossState state) {
        // The limit of 600 frames keeps a state that never comes from hanging the test. If the
        // boss is already in the state, no frame passes. A failed assertion leaves only this
        // helper, and the calling test goes on.
        for (int frame = 0; frame < 600 && boss.Current() != state; ++frame) Step();
        ASSERT_EQ(boss.Current(), state);
    }

    // Looks at the scene's roots only, so a child entity of that name is not found.
    std::vector<Entity*> Named(std::string_view name) const {
        std::vector<Entity*> found;
        std::ranges::copy_if(world.SceneRoots(), std::back_inserter(found),
                             [&](Entity* root) { return root->name == name; });
        return found;
    }

    /// How far a point lies outside the warnings that are on the ground now; 0 inside one.
    float OutsideWarnings(const Vec3& point) const {
        // Without a warning on the ground the answer stays at 1000, which fails any check for
        // closeness.
        float nearest = 1000.f;
        for (const Entity* warning : Named("Telegraph")) {
            const engine::Mesh& mesh = *warning->Get<engine::MeshRenderer>()->mesh;
            // The mesh is in the warning's own space, so the point is brought there and its height
            // dropped.
            const Vec3 local = Flat(warning->ToLocal(point));
            for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
                // Counts the edges that have the point on one given side. 3 or 0 means the same
                // side of all three, hence inside, whichever way the triangle winds; 1 or 2 means
                // outside.
                int leftOf = 0;
                for (const int edge : {0, 1, 2}) {
                    const Vec3 from = mesh.positions[mesh.indices[first + edge]];
                    const Vec3 to = mesh.positions[mesh.indices[first + (edge + 1) % 3]];
                    leftOf += glm::cross(to - from, local - from).y > 0.f;
                    // The point's foot on the edge, as a fraction: 0 at its start, 1 at its end.
                    const float along = glm::dot(local - from, to - from) / SquaredLength(to - from);
                    nearest = std::min(nearest, glm::distance(local, Lerp(from, to, along)));
                }
                if (leftOf % 3 == 0) return 0.f;
            }
        }
        return nearest;
    }
};

TEST_F(BossBehaviourTest, AWarningCoversTheGroundThatIsThenHitAndAllOfThatIsHit) {
    struct Case {
        BossAttack attack;
        int damage;
        bool phase2 = false;
    };
    constexpr Case Cases[] = {{Slam, 114},    {Sweep, 81},  {Charge, 102},  {Charge, 102, true},
                              {WaveSlam, 90}, {Doom, 2000}, {Eruption, 78}, {Breath, 90}};
    // A drawn circle has corners.
    constexpr float Slack = .03f;
    // The wave is its own warning.
    constexpr int WaveDamage = 72;
    auto& boss = Spawn(true);
    Combatant& target = Partner({3.f, 0.f, 2.f});
    boss.TargetProvider = [&] { return &target; };
    // With a relay set, hits are handed over and the target's own HP stays at 200, as checked at
    // the end.
    target.HitRelay = [](Combatant&, float) {};
    std::vector<Combatant*> crowd;
    // A grid of 36 by 36 fighters, 0.9 apart, samples the ground from -16 to about 15.5 on both
    // axes.
    for (float x = -16.f; x <= 16.f; x += .9f) {
        for (float z = -16.f; z <= 16.f; z += .9f) crowd.push_back(&Partner({x, 0.f, z}));
    }

    for (const Case& each : Cases) {
        SCOPED_TRACE(static_cast<int>(each.attack));
        std::set<const Combatant*> hit, warned;
        const Subscription heard =
            Combatant::AnyDamaged.Subscribe([&](Combatant& victim, Combatant*, int damage, bool) {
                // Healing at once gives every attack a full crowd, even after the doom, which
                // deals ten times a fighter's HP.
                victim.HealFull();
                if (damage == WaveDamage) return;
                // The warned fighters are noted at the first hit, while the warnings still lie on
                // the ground; once the move is over they are gone.
                if (hit.empty()) {
                    for (const Combatant* fighter : crowd) {
                        if (OutsideWarnings(fighter->Position()) == 0.f) warned.insert(fighter);
                    }
                }
                EXPECT_EQ(damage, each.damage);
                EXPECT_LE(OutsideWarnings(victim.Position()), Slack);
                // Only the eruption may hit the same fighter more than once.
                EXPECT_TRUE(hit.insert(&victim).second || each.attack == Eruption);
            });
        boss.Phase2 = each.phase2;
        Play(boss, each.attack);
        StepUntil(boss, Approach);
        // An empty set is included in any other, so the next check would prove nothing unless
        // enough fighters were warned.
        EXPECT_GT(warned.size(), 30u);
        // This needs both ranges sorted alike, which two sets of the same pointer type are.
        EXPECT_TRUE(std::ranges::includes(hit, warned));
        EXPECT_THAT(Named("Telegraph"), testing::IsEmpty());
    }
    EXPECT_EQ(target.Hp(), 200) << "Another player's stand-in takes its hits on its own device.";
}

TEST_F(BossBehaviourTest, RollingThroughTheDoomStaggersTheBoss) {
    auto& boss = Spawn(false);
    // The doom's edge lies between 7.5, where a fighter dies, and 7.7, where one is spared.
    Combatant &roller = Partner({0, 0, 7}), &slow = Partner({7.5f, 0, 0}), &outside = Partner({-7.7f, 0, 0});
    // Stands in for a roll: the hit costs nothing and counts as a dodge that staggers the boss.
    roller.Invulnerable = true;
    Play(boss, Doom);
    StepUntil(boss, Staggered);
    EXPECT_EQ(roller.Hp(), 200);
    EXPECT_TRUE(slow.IsDead());
    EXPECT_EQ(outside.Hp(), 200);
    // The stagger lasts between 4.4 and 4.6 s. Until it ends the boss takes half as much damage
    // again, and afterwards its posture starts from 0.
    StepFor(4.4);
    EXPECT_EQ(boss.Current(), Staggered);
    EXPECT_EQ(boss.Self().DamageTakenMultiplier(), 1.5f);
    EXPECT_THAT(Named("DoomRim"), testing::IsEmpty());
    StepFor(.2);
    EXPECT_EQ(boss.Current(), Approach);
    EXPECT_EQ(boss.Posture, 0.f);
}

TEST_F(BossBehaviourTest, AnotherPlayersDodgeCountsOnlyWhileItIsFresh) {
    auto& boss = Spawn(false);
    // Counted from the start of the strike, a dodge reported after 2.6 s comes too late and leaves
    // the boss recovering, while one after 2.4 s still staggers it. The late case goes first, as
    // it leaves the boss unstaggered for the next round.
    for (const auto& [delay, state] : {std::pair{2.6, Recover}, {2.4, Staggered}}) {
        Play(boss, Doom);
        StepUntil(boss, Strike);
        StepFor(delay);
        boss.RemotePerfect();
        EXPECT_EQ(boss.Current(), state);
    }
}

TEST_F(BossBehaviourTest, BrokenPostureInterruptsAWindupButNoStrike) {
    auto& boss = Spawn(false);
    Combatant& partner = Partner({0, 0, -20});
    Play(boss, Slam);
    StepUntil(boss, Strike);
    boss.Self().ApplyDamage(&partner, 1000);
    EXPECT_EQ(boss.Current(), Strike);
    StepFor(5);
    // The posture is not lost with the strike: 80 is left after 5 s, so another 210 damage is
    // enough to break it in the next windup.
    EXPECT_NEAR(boss.Posture, 80.f, .5f);

    Play(boss, Cataclysm);
    boss.Self().ApplyDamage(&partner, 210);
    Step();
    EXPECT_EQ(boss.Current(), Staggered);
    // The interrupted move has to clear its own warning and stones.
    EXPECT_THAT(Named("Telegraph"), testing::IsEmpty());
    EXPECT_THAT(Named("BossCover"), testing::IsEmpty());
}

TEST_F(BossBehaviourTest, StonesShelterTheirLanesFromTheCataclysm) {
    auto& boss = Spawn(true);
    Play(boss, Cataclysm);
    StepFor(1);
    ASSERT_EQ(Named("BossCover").size(), 5u);
    std::vector<Combatant*> sheltered;
    for (const Entity* stone : Named("BossCover")) {
        // From the middle outwards, and at right angles to that. Three fighters stand 2 behind
        // each stone: one in line with it and one 1.5 to either side.
        const Vec3 away = Normalized(Flat(stone->Position())), side = glm::cross(away, Axis::Up);
        for (const float across : {-1.5f, 0.f, 1.5f})
            sheltered.push_back(&Partner(stone->Position() + away * 2.f + side * across));
    }
    // One has no stone before it, one is invulnerable, and one stands just past the reach of 23.
    Combatant &inTheOpen = Partner({0, 0, 2}), &rolling = Partner({2, 0, 0}), &beyond = Partner({0, 0, -23.5f});
    rolling.Invulnerable = true;
    std::vector<std::string> logged;
    const engine::Log::Listener listener([&](engine::LogType, std::string_view line) { logged.emplace_back(line); });
    StepUntil(boss, Recover);
    for (const Combatant* fighter : sheltered) EXPECT_EQ(fighter->Hp(), 200);
    EXPECT_EQ(inTheOpen.Hp(), 200 - 135);
    EXPECT_EQ(rolling.Hp(), 200);
    EXPECT_EQ(beyond.Hp(), 200);
    // A sheltered fighter beyond 23 is out of reach anyway, so the logged number counts only those
    // within it. The one hurt is the fighter in the open.
    const auto inReach = std::ranges::count_if(
        sheltered, [](const Combatant* fighter) { return glm::length(Flat(fighter->Position())) <= 23.f; });
    EXPECT_THAT(logged, testing::Contains(fmt::format("[Boss] cataclysm: hurt=1 shielded={} covers=5", inReach)));
    EXPECT_THAT(Named("BossCover"), testing::IsEmpty());
}

TEST_F(BossBehaviourTest, APuppetReplaysAWholeFight) {
    auto &boss = Spawn(false, BossVariant::Dragon), &puppet = Spawn(true, BossVariant::Dragon);
    Combatant& target = Partner({0, 0, 15});
    target.HitRelay = [](Combatant&, float) {};
    boss.TargetProvider = puppet.TargetProvider = [&] { return &target; };
    std::set<int> kinds;
    // The puppet plays each cue inside the boss's own announcement, so both can be compared at the
    // same moment. On death the puppet is expected to be dead at once, whatever state the boss
    // shows during the call.
    boss.Cued.Listen([&](const BossCue& cue) {
        kinds.insert(cue.kind);
        puppet.PlayCue(cue);
        EXPECT_EQ(puppet.Current(), cue.kind == BossCue::CueDeath ? Dead : boss.Current());
        EXPECT_EQ(puppet.replica.spots, boss.replica.spots);
        EXPECT_EQ(puppet.replica.moveSeed, boss.replica.moveSeed);
    });
    puppet.Cued.Listen([](const BossCue&) { ADD_FAILURE() << "A puppet decides nothing."; });

    boss.BeginFight();
    // Goes on until 12 kinds of cue have been heard, for at most 1000 s of game time.
    for (int tick = 1; tick < 5000 && kinds.size() < 12; ++tick) {
        StepFor(.2);
        puppet.ApplySnapshot(boss.motor.Position(), boss.Owner().Yaw(), boss.Self().Hp(), boss.Phase2);
        ASSERT_LT(FlatDistance(puppet.motor.Position(), boss.motor.Position()), 2.f);
        // After 10 s, half of the boss's HP goes in one blow to bring on the second phase.
        if (tick == 50) boss.Self().ApplyDamage(&target, 5000);
        // Strikes hard in each recovery until the posture breaks, as the stagger would otherwise
        // be left to chance.
        if (tick > 50 && boss.Current() == Recover && !kinds.contains(BossCue::CueStagger))
            boss.Self().ApplyDamage(&target, 1000);
        // Every 20 s the target moves to the opposite side of the middle, such as from z 15 to
        // -15, so the boss meets it from near and from far.
        if (tick % 100 == 0) target.Owner().SetPosition(-target.Position());
    }
    EXPECT_EQ(kinds.size(), 12u) << "The intro, the phase shift, a stagger and nine attacks.";
    EXPECT_TRUE(puppet.Phase2);

    StepUntil(boss, Approach);
    // Hits on a puppet leave it at least 1 HP. It dies only when the real boss does, through the
    // cue that the listener passes on.
    puppet.Self().ApplyDamage(&target, 99999);
    EXPECT_EQ(puppet.Self().Hp(), 1);
    boss.Self().ApplyDamage(&target, 99999);
    EXPECT_TRUE(puppet.Self().IsDead());
}

TEST_F(BossBehaviourTest, APuppetWalksAfterTheLatestSnapshotAndJumpsAFarOne) {
    auto& puppet = Spawn(true);
    const engine::NavAgent& agent = *puppet.Owner().Get<engine::NavAgent>();
    puppet.PlayCue({.kind = BossCue::CueIntro});
    puppet.ApplySnapshot({0, 0, 10}, 0.f, 10000, false);
    Step();
    EXPECT_LT(FlatDistance(puppet.motor.Position(), {}), .01f) << "Only a boss on the prowl follows.";
    StepUntil(puppet, Approach);

    struct Case {
        float ahead;
        bool phase2;
        std::optional<float> speed;
    };
    // At 3 ahead the puppet walks, faster in the second phase; at 0.3 it is close enough and
    // stands still.
    for (const Case& each : {Case{3.f, false, 3.48f}, {3.f, true, 4.32f}, {.3f, true, std::nullopt}}) {
        SCOPED_TRACE(each.ahead);
        puppet.ApplySnapshot(puppet.motor.Position() + Axis::Forward * each.ahead, 0.f, 10000, each.phase2);
        Step();
        EXPECT_EQ(agent.stopped, !each.speed);
        if (each.speed) EXPECT_FLOAT_EQ(agent.speed, *each.speed);
    }
    // 7 away is too far to walk, so the puppet takes over the position and the yaw within one
    // frame.
    const Vec3 far = puppet.motor.Position() + Vec3(7.f, 0.f, 0.f);
    puppet.ApplySnapshot(far, 90.f, 10000, true);
    Step();
    EXPECT_LT(FlatDistance(puppet.motor.Position(), far), .01f);
    EXPECT_NEAR(puppet.Owner().Yaw(), 90.f, .01f);
}

TEST_F(BossBehaviourTest, ACopyThatTakesOverRemembersTheMovesItReplayed) {
    // Close by, the first phase draws slams and sweeps, but never three slams in a row.
    Combatant& target = Partner({0, 0, 2});
    target.HitRelay = [](Combatant&, float) {};
    std::vector<int> chosen;
    // A copy that forgot the replayed slams could still draw a sweep by luck, but hardly eight
    // times running.
    for (int round = 0; round < 8; ++round) {
        auto& boss = Spawn(true);
        boss.TargetProvider = [&] { return &target; };
        chosen.clear();
        // Hears only what the boss decides for itself. The two replayed slams do not show up, so
        // exactly one sweep is expected.
        boss.Cued.Listen([&](const BossCue& cue) { chosen.push_back(cue.kind); });
        Play(boss, Slam);
        Play(boss, Slam);
        StepUntil(boss, Approach);
        // From here the copy decides for itself, with two slams behind it and only the sweep left
        // to draw.
        boss.Puppet = false;
        StepUntil(boss, Windup);
        EXPECT_THAT(chosen, testing::ElementsAre(BossCue::CueMove + std::to_underlying(Sweep)));
        boss.Puppet = true;
        boss.Owner().Destroy();
    }
}

TEST_F(BossBehaviourTest, TheWaveSlamHitsNearAndThenItsWaveHitsEachOnceOnTheWayOut) {
    auto& boss = Spawn(true);
    // At 3.5 both the slam and the wave hit. At 2 the fighter is under the boss and the wave
    // starts beyond it, and at 10 only the wave arrives.
    Combatant &between = Partner({0, 0, 3.5f}), &under = Partner({2, 0, 0}), &out = Partner({-10, 0, 0});
    std::map<const Combatant*, std::vector<int>> hits;
    const Subscription heard = Combatant::AnyDamaged.Subscribe([&](Combatant& victim, Combatant*, int damage, bool) {
        hits[&victim].push_back(damage);
        victim.HealFull();
    });
    Play(boss, WaveSlam);
    StepUntil(boss, Recover);
    // Of 200 HP: the slam takes 0.3 of it, the wave 0.24, each times 1.5.
    EXPECT_THAT(hits[&between], testing::ElementsAre(90, 72));
    EXPECT_THAT(hits[&under], testing::ElementsAre(90));
    EXPECT_THAT(hits[&out], testing::ElementsAre(72));
}

TEST_F(BossBehaviourTest, ThePhaseShockHurtsOnceWhomItReachesInTime) {
    auto& boss = Spawn(false);
    Combatant &near = Partner({0, 0, 6}), &far = Partner({9, 0, 0}), &late = Partner({0, 0, -20});
    // The phase cue is played as a puppet's; then the boss goes on by itself, as the shock is to
    // be its own.
    boss.Puppet = true;
    boss.PlayCue({.kind = BossCue::CuePhase});
    boss.Puppet = false;
    StepFor(1.2);
    EXPECT_TRUE(boss.Self().Invulnerable);
    // Steps to the same distance as the near fighter, but after the shock has passed, and so stays
    // unhurt.
    late.Owner().SetPosition({0, 0, -6});
    StepUntil(boss, Approach);
    EXPECT_EQ(near.Hp(), 200 - 30);
    EXPECT_EQ(far.Hp(), 200);
    EXPECT_EQ(late.Hp(), 200);
    EXPECT_TRUE(boss.Phase2);
    EXPECT_FALSE(boss.Self().Invulnerable);
}

TEST_F(BossBehaviourTest, TheSeedAloneTurnsTheOrbRing) {
    auto& boss = Spawn(true);
    // Twelve orbs lie 30 degrees apart, so only the turn within 30 degrees shows.
    for (const auto& [seed, turn] : {std::pair{0, 0.f}, {360, 0.f}, {65536 + 15, 15.f}, {65536 + 360 + 37, 7.f}}) {
        SCOPED_TRACE(seed);
        boss.ResetFight();
        boss.PlayCue(
            {.kind = static_cast<std::uint8_t>(BossCue::CueMove + std::to_underlying(Orb)), .seed = seed, .yaw = 50.f});
        StepUntil(boss, Strike);
        std::set<int> ring;
        for (const Entity* orb : Named("BossOrb")) {
            const Vec3 out = Flat(orb->Position() - boss.motor.Position());
            const float degrees = std::fmod(glm::degrees(std::atan2(out.x, out.z)) + 360.f, 360.f);
            // The half degree is added before the remainder and taken off after it, so that 29.99
            // reads as -0.01 and not as almost a whole step off.
            EXPECT_NEAR(std::fmod(degrees + .5f, 30.f) - .5f, turn, .1f);
            ring.insert(static_cast<int>(std::round(degrees)) % 360);
        }
        // Twelve different directions, all with the same turn within 30 degrees, make an evenly
        // spaced ring.
        EXPECT_EQ(ring.size(), 12u);
    }
}

TEST_F(BossBehaviourTest, TheFlameSweepsFromLeftToRightAndBurnsEachOnce) {
    auto& dragon = Spawn(true, BossVariant::Dragon);
    Combatant &ahead = Partner({0, 0, 10}), &beyond = Partner({0, 0, 16}), &beside = Partner({1, 0, 0});
    std::map<const Combatant*, std::vector<double>> burnt;
    const Subscription heard = Combatant::AnyDamaged.Subscribe(
        [&](Combatant& victim, Combatant*, int, bool) { burnt[&victim].push_back(Time::Now()); });
    Play(dragon, Breath);
    StepUntil(dragon, Strike);
    const double strikeAt = Time::Now();
    StepUntil(dragon, Recover);
    // The flame turns 84 degrees in 1.4 s from 42 to the left, and is 26 degrees wide.
    EXPECT_THAT(burnt[&beside], testing::ElementsAre(strikeAt));
    ASSERT_EQ(burnt[&ahead].size(), 1u);
    // Half the width, 13, reaches ahead of the flame's middle, so it has 42 - 13 = 29 degrees to
    // turn before it touches the fighter, at about 0.48 s.
    EXPECT_NEAR(burnt[&ahead][0] - strikeAt, 1.4 * 29 / 84, 1.5 * FrameSeconds);
    EXPECT_FALSE(burnt.contains(&beyond));
}

TEST_F(BossBehaviourTest, SnapshotsUndoNeitherOwnHitsNorAReset) {
    auto& puppet = Spawn(true);
    Play(puppet, Slam);
    // The puppet takes 100 off by its own count, before any snapshot can know of it.
    puppet.Self().ApplyDamage(&Partner({0, 0, -20}), 100);
    StepFor(.5);
    // After 0.5 s the snapshot's higher HP is still held back; after 0.8 s it is taken over.
    puppet.ApplySnapshot({}, 0.f, 10000, true);
    EXPECT_EQ(puppet.Self().Hp(), 9900);
    StepFor(.3);
    puppet.ApplySnapshot({}, 0.f, 10000, false);
    EXPECT_EQ(puppet.Self().Hp(), 10000);
    // A snapshot can bring on the second phase but not take it back.
    EXPECT_TRUE(puppet.Phase2);

    puppet.ResetFight();
    // Right after a reset, a snapshot from the old fight must not bring the second phase back,
    // since the next one could not undo it.
    puppet.ApplySnapshot({}, 0.f, 4000, true);
    puppet.ApplySnapshot({}, 0.f, 10000, false);
    EXPECT_FALSE(puppet.Phase2);
}

TEST_F(BossBehaviourTest, DeathAndResetLeaveNothingOnTheFloor) {
    auto& boss = Spawn(false);
    Combatant& partner = Partner({0, 0, -20});
    // The reset comes first, as the fight cannot simply go on after a death.
    for (const bool dies : {false, true}) {
        Play(boss, Orb);
        StepUntil(boss, Strike);
        // The slam cuts in while the orbs are out, so the floor holds both the orbs and the slam's
        // pulse when the fight ends.
        Play(boss, Slam);
        StepUntil(boss, Strike);
        ASSERT_EQ(Named("Pulse").size(), 1u);
        ASSERT_EQ(Named("BossOrb").size(), 12u);
        // The cast gives both branches the type void, as the conditional needs.
        dies ? static_cast<void>(boss.Self().ApplyDamage(&partner, 99999)) : boss.ResetFight();
        Step();
        EXPECT_THAT(Named("Pulse"), testing::IsEmpty());
        EXPECT_THAT(Named("Telegraph"), testing::IsEmpty());
    }
    // Gives the dead boss time to fall, so that the reset has to raise it again as well as restore
    // its HP and vulnerability.
    StepFor(2);
    boss.ResetFight();
    StepFor(1);
    EXPECT_THAT(Named("BossOrb"), testing::IsEmpty());
    EXPECT_EQ(boss.Current(), Dormant);
    EXPECT_EQ(boss.Self().Hp(), 10000);
    EXPECT_FALSE(boss.Self().Invulnerable);
    EXPECT_NEAR(boss.Owner().Up().y, 1.f, 1e-4f);
}

}  // namespace
}  // namespace game
