/*
 * Bursts the ground at several spots, one shortly after another, the first under the target. One
 * timeline drives them all: EruptionRoutine gives each vent its own age, and StepVent takes it
 * from hidden through warned to erupted. The boss's pose and glow follow the first vent.
 */
#include "engine/render/resources/Primitives.h"
#include "game/boss/behaviour/attacks/AttackSteps.h"
#include "game/presentation/effects/toolkit/FxMesh.h"

namespace game {
namespace {

using namespace AttackSteps;

constexpr float EruptionRadius = 2.7f, Damage = .26f;
/// Seconds from one spot to the next.
constexpr float Stagger = .22f;

// `warning` stays empty until the vent's turn comes, and `erupted` keeps it from bursting again on
// later steps.
struct Vent {
    Vec3 spot;
    std::optional<Telegraph> warning = {};
    bool erupted = false;
};

/// Near `around`, and if it can, not far from `home`.
Vec3 Scatter(const Vec3& around, const Vec3& home) {
    constexpr int Tries = 8;
    constexpr float Nearest = 3.5f, Furthest = 8.f, FromHome = 12.f;
    for (int attempt = 1;; ++attempt) {
        const Vec3 direction = engine::DirectionOfYaw(Random().Range(0.f, 360.f));
        const Vec3 spot = around + direction * Random().Range(Nearest, Furthest);
        // The eighth try is taken wherever it lies, so the search ends even when the target is far
        // from home.
        if (attempt == Tries || FlatDistance(spot, home) <= FromHome) return spot;
    }
}

/// The first lies under the target.
std::vector<Vent> PlaceVents(SpermCellBoss& boss) {
    const Vec3 home = boss.motor.Home();
    Vec3 around = boss.Target() ? boss.Target()->Position() : boss.motor.Position() + boss.motor.Forward() * 5.f;
    // Puts the spots at the height of the arena's home, whatever height the target is at.
    around.y = home.y;
    std::vector<Vent> vents;
    for (std::size_t i = 0; i < (boss.Phase2 ? 7 : 5); ++i)
        vents.push_back({boss.replica.Spot(i, [&] { return i == 0 ? around : Scatter(around, home); })});
    return vents;
}

/// It only shows where the ground is about to burst, and does no harm itself.
void MeteorFall(SpermCellBoss& boss, const Vec3& spot, float seconds) {
    Entity& meteor = boss.props.Add(Entity::Create("BossMeteor"));
    meteor.SetLocalScale(2.f);
    AddEffectMesh(meteor, engine::MeshOf(engine::Primitive::Sphere), Assets::Find<engine::Material>("Boss/Meteor"))
        .Run(Over(seconds, [&meteor, spot](float k) {
            // Squaring k makes the fall gather speed: halfway through the time the meteor has come
            // a quarter of the way, from 34 down to 25.7 above the spot.
            meteor.SetPosition(spot + Lerp(Vec3(7.f, 34.f, 5.f), Axis::Up * .8f, k * k));
            if (Random().Value() < .7f)
                BossFx::Burst(1, meteor.Position(), {1.f, .5f, .1f, .9f}, 2.f, .5f, .45f, 0.f, .2f);
            if (k == 1.f) meteor.Destroy();
        }));
}

void Erupt(Combatant& boss, const Vec3& spot) {
    // No hit set is passed, so someone standing where two circles overlap can be hurt by both.
    BossDamage::ForEachVictim(boss, BossDamage::Circle(spot, EruptionRadius), Damage);
    BossVfx::Pillar(spot, 1.62f, 7.f, {1.f, .5f, .12f}, .7f);
    BossFx::Burst(12, spot + Axis::Up * .2f, {1.f, .55f, .12f}, 9.f, .8f, .3f, 9.f, 1.6f);
    BossFx::Burst(5, spot + Axis::Up * .2f, {.25f, .12f, .1f, .9f}, 4.f, .9f, .5f, 2.f, 1.f);
    BossFx::Play(BossSound::Shock, .55f, 1.4f);
    BossFx::Shake(.18f, .2f);
}

void StepVent(SpermCellBoss& boss, Vent& vent, float age, float wind) {
    // A negative age means that the vent's turn has not come yet.
    if (vent.erupted || age < 0.f) return;
    if (!vent.warning) {
        vent.warning = boss.props.Add(Telegraph::Disc(vent.spot, EruptionRadius));
        // The fall lasts as long as the warning takes to fill, so the meteor lands as the ground
        // bursts.
        if (boss.Kind == BossVariant::Dragon) MeteorFall(boss, vent.spot, wind);
    }
    vent.warning->SetFill(age / wind);
    if (age < wind) return;
    vent.erupted = true;
    vent.warning->Flash();
    Erupt(boss.Self(), vent.spot);
}

}  // namespace

Routine EruptionRoutine(SpermCellBoss& boss) {
    const float wind = BeginWindup(boss, 1.35f);
    BossFx::Play(BossSound::Windup, .8f, .7f);
    BossFx::Play(BossSound::Roar, .6f, .8f);
    std::vector<Vent> vents = PlaceVents(boss);
    // Lets the last vent finish: with five vents and a wind-up of 1.35 it begins at .88 and bursts
    // at 2.23, within a total of 2.33.
    const float total = static_cast<float>(vents.size() - 1) * Stagger + wind + .1f;
    co_await Over(total, [&](float share) {
        float age = share * total;
        // Taken before the loop lowers `age`, so the pose is complete when the first vent bursts.
        const float k = Clamp01(age / wind);
        boss.body.pose = {.speed = 8.f, .hipsDrop = .08f * k, .spine = {-10 * k, 0, 0}, .upperArms = {-120 * k, 0, 25}};
        boss.body.SetHairGlow(BossBody::FierceGlow + 1.6f * k);
        for (Vent& vent : vents) {
            StepVent(boss, vent, age, wind);
            // Each vent lags the one before it: at .5 seconds the third has an age of .06.
            age -= Stagger;
        }
    });

    boss.body.pose = {.speed = 30.f, .hipsDrop = .08f, .spine = {24, 0, 0}, .upperArms = {-20, 0, 0}};
    co_await Seconds(.3f);
    boss.body.SetHairGlow(BossBody::FierceGlow);
    co_await Recover(boss, .9f, Recovery::Winded);
}

}  // namespace game
