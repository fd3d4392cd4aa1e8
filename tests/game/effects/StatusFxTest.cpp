/*
 * Applies statuses to a fighter and checks what StatusFx makes of them: a ring on the ground for
 * each kind and a chime in the mixer. The rings are compared with formulas for height, size,
 * wobble and turn, and the chime is calculated again sample by sample. StatusFx comes from a small
 * template and has to notice the fighter by itself, as the tests speak to the fighter alone.
 */
#include "game/presentation/effects/StatusFx.h"

#include "core/combat/TamerSupportRules.h"
#include "engine/ContentTest.h"
#include "engine/assets/Template.h"
#include "engine/audio/Mixer.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "game/field/Fighters.h"

namespace game {
namespace {

using core::TamerSupportRules;

// The fighter is a member, so it is made before the constructor body brings in StatusFx. The
// effect must therefore also serve fighters that were there before it.
class StatusFxTest : public test::ContentTest {
protected:
    StatusFxTest() {
        engine::Template::Load(R"({"name": "StatusFx", "StatusFx": {"ringMaterial": "Effects/StatusRing"}})")
            .value()
            ->Instantiate();
    }

    /// The rings that are shown, lowest first.
    std::vector<Entity*> Rings() const {
        std::vector<Entity*> shown;
        for (auto* ring : world.FindAll<engine::MeshRenderer>())
            if (ring->Owner().name == "StatusRing" && ring->Owner().ActiveInHierarchy())
                shown.push_back(&ring->Owner());
        // Each kind lies a little higher than the one before, so once sorted by height the index
        // of a ring is the number of its kind.
        std::ranges::sort(shown, {}, [](const Entity* ring) { return ring->Position().y; });
        return shown;
    }

    Combatant& fighter = Fighter(Faction::Player);
};

TEST_F(StatusFxTest, EachStatusHasItsOwnRingThatOneMoreOfTheSameRestarts) {
    fighter.ApplyStatus(TamerSupportRules::Cheer);
    fighter.ApplyStatus(TamerSupportRules::Guard);
    fighter.ApplyStatus(TamerSupportRules::Hex);
    // One second is enough for the rings to finish growing in, so their sizes can be compared with
    // the full formula.
    StepFor(1);
    std::vector<Entity*> rings = Rings();
    ASSERT_EQ(rings.size(), 3u);
    const engine::Mesh& mesh = *rings[0]->Get<engine::MeshRenderer>()->mesh;
    // The mesh is three circles of 49 points, the last repeating the first to close 48 segments,
    // with two bands of quads between them. Index 49 + 12 is thus a quarter round the middle
    // circle, and 49 + 6 an eighth round it.
    EXPECT_EQ(mesh.positions.size(), 3u * 49);
    EXPECT_EQ(mesh.indices.size(), 2u * 48 * 6);
    EXPECT_NEAR(mesh.positions[49 + 12].x, .45f, 1e-5) << "a quarter of the way round";
    EXPECT_EQ(mesh.colors[0].a, 0.f);
    EXPECT_NEAR(mesh.colors[49].a, 1.f, 1e-5);
    EXPECT_NEAR(mesh.colors[49 + 6].a, .55f, 1e-5) << "halfway between two bright spots";
    // The number of the kind shifts the phase, so the rings do not pulse together. The formula
    // reads the current time and has to be used before the next step.
    const auto wobble = [&](int kind) { return 1.f + .06f * std::sin(4.f * static_cast<float>(Time::Now()) + kind); };
    for (int kind = 0; kind < 3; ++kind) {
        EXPECT_NEAR(rings[kind]->Position().y, .05f + .012f * kind, 1e-5);
        EXPECT_NEAR(rings[kind]->LocalScale().x / wobble(kind), 1.25f + .22f * kind, 1e-3) << kind;
    }
    const float cheer = rings[0]->Yaw(), hex = rings[2]->Yaw();
    Step();
    // The yaw may wrap, so remainder folds the difference into -180 to 180: from 359 to 1 degree
    // counts as +2. Cheer and Hex turn in opposite directions.
    EXPECT_GT(std::remainder(rings[0]->Yaw() - cheer, 360.f), 0.f);
    EXPECT_LT(std::remainder(rings[2]->Yaw() - hex, 360.f), 0.f);

    // The same status again must reuse its ring, so there are still three, and the size falls from
    // about 1.25 to below .5.
    fighter.ApplyStatus(TamerSupportRules::Cheer);
    Step();
    EXPECT_EQ(Rings().size(), 3u);
    EXPECT_LT(Rings()[0]->LocalScale().x, .5f) << "the ring grows in again";
    fighter.ClearStatus();
    Step();
    EXPECT_TRUE(Rings().empty());
}

// Each note of a chime begins on the sample nearest its time, halves to even.
int Onset(std::size_t note, float step) {
    // The second note of Guard, for example, starts at .16 * 22050 = sample 3528.
    return static_cast<int>(std::nearbyint(static_cast<float>(note) * step * 22050.f));
}

TEST_F(StatusFxTest, AChimeRingsItsNotesFromTheirOwnSamples) {
    struct Chime {
        core::StatusPreset status;
        std::vector<float> notes;
        float step, seconds;
    };
    const Chime chimes[] = {
        {TamerSupportRules::Cheer, {523.25f, 659.25f, 783.99f, 1046.5f}, .09f, .9f},
        {TamerSupportRules::Guard, {392.f, 587.33f}, .16f, .8f},
        {TamerSupportRules::Hex, {466.16f, 369.99f, 277.18f}, .12f, .75f},
    };
    auto& mixer = Service<engine::Mixer>();
    for (const Chime& chime : chimes) {
        fighter.ApplyStatus(chime.status);
        // The newest sound is last in the list, so it is read straight after the status is
        // applied, before a step could change the list.
        const std::vector<float> samples = mixer.Playing().back().clip->Samples();
        // The length is rounded up to whole samples: .75 s is 16537.5, so the chime of Hex has
        // 16538.
        ASSERT_EQ(samples.size(), static_cast<std::size_t>(std::ceil(chime.seconds * 22050.f)));
        const auto expected = [&](int sample) {
            double sum = 0;
            for (std::size_t i = 0; i < chime.notes.size(); ++i) {
                // Time counts from the rounded onset and not from the exact start of the note,
                // which would shift the phase by a fraction of a sample. Notes that have not begun
                // add nothing, while earlier ones ring on beneath the new one.
                const double t = (sample - Onset(i, chime.step)) / 22050.;
                if (t < 0) continue;
                const double f = chime.notes[i];
                // Each note rises over 5 ms, as 200 * .005 = 1, while it decays, and has a quieter
                // partial slightly above the octave.
                sum += std::exp(-7 * t) * std::min(1., 200 * t) *
                       (.6 * std::sin(engine::Tau * f * t) + .25 * std::sin(engine::Tau * 2.01 * f * t)) * .35;
            }
            return sum;
        };
        // The first note starts at sample 0 and has no sample before it, so the check begins with
        // the second. Looking on both sides of the onset catches a note that is off by a single
        // sample.
        for (std::size_t i = 1; i < chime.notes.size(); ++i) {
            const int onset = Onset(i, chime.step);
            for (const int sample : {onset - 1, onset, onset + 1, onset + 2, onset + 40})
                EXPECT_NEAR(samples[sample], expected(sample), 5e-5) << chime.notes[i] << " at " << sample;
        }
    }
}

}  // namespace
}  // namespace game
