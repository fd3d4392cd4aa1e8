/*
 * Checks creature models against what their components look up by name, then drives faces, flight
 * and lunges through real combat events. Forms are copied from the player's rig onto a plain
 * fighter, so damage dealt to or by that fighter reaches the animation. Time passes only through
 * Step, StepFor and Walk, so every expected mood or state belongs to a moment counted from the
 * event before it.
 */
#include "engine/ContentTest.h"
#include "engine/assets/Template.h"
#include "engine/models/Model.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "game/field/Fighters.h"
#include "game/presentation/characters/CreatureAnimator.h"
#include "game/presentation/characters/MonsterAnimator.h"
#include "game/presentation/characters/PartnerFace.h"
#include "game/presentation/characters/PartnerFlight.h"
#include "game/state/GameTables.h"

namespace game {

using engine::Animator, engine::ParameterType, engine::SkinnedMeshRenderer;
using Mood = PartnerFace::Mood;

// Supplies two opposing fighters and a lazily built rig. In ApplyDamage the object called is the
// one hurt and the argument is the one who struck.
class CreatureTest : public test::ContentTest {
protected:
    static Entity& Held(const std::string& path) {
        return Assets::Load<engine::Template>(path).value()->InstantiateHeld();
    }

    /// The player's rig, in which nothing has started.
    Entity& Rig() { return rig ? *rig : *(rig = &Held("Player/Rig")); }

    /// One form of a partner, on a body that does nothing by itself.
    Entity& Form(const std::string& path) {
        // Copied under the fighter's own object, so the rig stays untouched and the form moves and
        // fights with that body.
        Entity& form = Rig().Child("Party/" + path)->Copy(&self.Owner());
        form.SetActive(true);
        return form;
    }

    // Moves at 5 units per second, shifting the body before each Step so that the frame sees the
    // movement.
    void Walk(Entity& body, float seconds) {
        for (double walked = 0; walked < seconds; walked += FrameSeconds) {
            body.SetPosition(body.Position() + Axis::Forward * static_cast<float>(5 * FrameSeconds));
            Step();
        }
    }

    static void ExpectComplete(const Entity& creature) {
        SCOPED_TRACE(creature.Path());
        EXPECT_TRUE(creature.Get<MonsterAnimator>() && creature.Get<PartnerFace>());
        const Animator& animator = *creature.GetInChildren<Animator>(Search::All);
        const auto& model = animator.OwnModel();
        // Leaves only this helper, so a creature without a model does not keep the caller's loop
        // from checking the others.
        ASSERT_TRUE(model);

        for (const char* clip : {"Idle", "Walk", "Attack", "Hit"}) EXPECT_TRUE(model->FindClip(clip)) << clip;
        EXPECT_TRUE(animator.HasParameter("Speed", ParameterType::Float));
        EXPECT_TRUE(animator.HasParameter("Attack", ParameterType::Trigger));
        EXPECT_TRUE(animator.HasParameter("Hit", ParameterType::Trigger));
        // Only creatures with PartnerFlight need the flying clip and parameter.
        if (creature.Get<PartnerFlight>())
            EXPECT_TRUE(model->FindClip("Fly") && animator.HasParameter("Flying", ParameterType::Bool));

        const Entity* face = creature.Descendant("Face");
        ASSERT_TRUE(face);
        for (const char* shape : {"Blink", "Happy", "Angry", "Sad", "Wide"})
            EXPECT_TRUE(face->Get<SkinnedMeshRenderer>()->HasBlendShape(shape)) << shape;

        std::size_t triangles = 0;
        for (const auto& part : model->parts) triangles += part.mesh->indices.size() / 3;
        EXPECT_LE(triangles, 3000u);
    }

    Combatant& self = Fighter(Faction::Player);
    Combatant& enemy = Fighter(Faction::Wild, 11.f);

private:
    // Null until Rig() is first called; later calls share that one instance.
    Entity* rig = nullptr;
};

TEST_F(CreatureTest, EverySpeciesHasWhatItsComponentsMoveAndKeepsTheBudget) {
    for (const auto& species : GameTables().partners) {
        for (const char* form : {"Sprout", "Bloom"})
            ExpectComplete(*Rig().Child(fmt::format("Party/{}/Visual/{}", species.id, form)));
    }
    for (const auto& species : GameTables().wilds) ExpectComplete(Held("Wilds/" + species.id));
}

TEST_F(CreatureTest, TheFaceBlinksAndFollowsTheFight) {
    Entity& form = Form("embit/Visual/Sprout");
    const auto moodAfter = [&](double seconds) {
        StepFor(seconds);
        return form.Get<PartnerFace>()->Current();
    };
    // The times add up: wide at 0.1 s, happy at 0.7 s and calm again by 1.8 s.
    EXPECT_EQ(moodAfter(.1), Mood::Wide);
    EXPECT_EQ(moodAfter(.6), Mood::Happy);
    EXPECT_EQ(moodAfter(1.1), Mood::Neutral);

    enemy.ApplyDamage(&self, 1);
    EXPECT_EQ(moodAfter(.1), Mood::Angry);
    // After losing 80 the partner strikes again, yet Hurt shows and not Angry.
    self.ApplyDamage(&enemy, 80);
    enemy.ApplyDamage(&self, 1);
    EXPECT_EQ(moodAfter(.1), Mood::Hurt);
    // This one was never struck by the partner, so its fall brings no joy; the fall of the enemy
    // it fought does.
    Fighter(Faction::Wild, 13.f).Kill();
    EXPECT_EQ(moodAfter(.5), Mood::Sad);
    enemy.Kill();
    EXPECT_EQ(moodAfter(.1), Mood::Happy);

    // A blink can fall between two checks, so the highest weight over 540 frames is kept.
    float mostClosed = 0.f;
    for (int frame = 0; frame < 9 * 60; ++frame) {
        Step();
        mostClosed =
            std::max(mostClosed, form.Descendant("Face")->Get<SkinnedMeshRenderer>()->BlendShapeWeight("Blink"));
    }
    EXPECT_GT(mostClosed, 90.f);
}

TEST_F(CreatureTest, AWingedPartnerFliesStrikesAndComesDownWhenExhausted) {
    Entity& form = Form("zephyl/Visual/Bloom");
    Animator& animator = *form.GetInChildren<Animator>();
    const auto lift = [&] { return form.Child("Pivot")->LocalPosition().y; };
    // Less than half a second of walking must not lift it off yet; the longer walk that follows
    // does.
    Walk(self.Owner(), .4f);
    EXPECT_EQ(animator.StateName(), "Idle");
    Walk(self.Owner(), 2.f);
    EXPECT_EQ(animator.StateName(), "Fly");
    EXPECT_NEAR(lift(), 1.05f, .07f);

    enemy.ApplyDamage(&self, 1);
    Walk(self.Owner(), .1f);
    EXPECT_EQ(animator.StateName(), "Attack");
    // A hit and a new strike arrive in the same frame, and the hit is the one shown.
    self.ApplyDamage(&enemy, 1);
    enemy.ApplyDamage(&self, 1);
    Walk(self.Owner(), .1f);
    EXPECT_EQ(animator.StateName(), "Hit");

    // The body keeps walking, so the landing comes from exhaustion and not from standing still.
    self.IsExhausted = true;
    Walk(self.Owner(), .5f);
    EXPECT_EQ(lift(), 0.f);
}

TEST_F(CreatureTest, ACreatureMovedAsAWholeLungesAndIsPutBackWhenItStops) {
    Entity& wisp = Held("Wilds/wisp");
    wisp.Release();
    const Entity& pivot = *wisp.Descendant("Model");
    const Vec3 scale = pivot.LocalScale();
    self.ApplyDamage(wisp.Get<Combatant>(), 1);
    StepFor(.15);
    EXPECT_NEAR(pivot.LocalPosition().z, .3f, .02f);
    // No Step follows: disabling must restore position and scale at once, in the middle of the
    // lunge.
    wisp.Get<CreatureAnimator>()->SetEnabled(false);
    EXPECT_EQ(pivot.LocalPosition(), Vec3(0.f));
    EXPECT_EQ(pivot.LocalScale(), scale);
}

}  // namespace game
