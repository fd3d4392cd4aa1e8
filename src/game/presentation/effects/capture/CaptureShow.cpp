/*
 * Stages a capture as coroutines that keep the arm, effects, sounds, camera and screen in step.
 * Charge raises the arm, stores its lasting effects in a shared Lasting and lifts the model, and
 * Pulse keeps it floating at that height. Success and Fail both go through Resolve, which takes
 * those effects back, and WindDown, which restores the speed, lowers the arm and ends the camera
 * focus. Charge leaves the dim, the link and the focus in force, so an outcome or EndCamera has to
 * follow.
 */
#include "game/presentation/effects/capture/CaptureShow.h"

#include "engine/render/Camera.h"
#include "game/field/combat/Combatant.h"
#include "game/field/movement/IsoCameraRig.h"
#include "game/presentation/characters/TamerRaiseHand.h"
#include "game/presentation/effects/VfxHub.h"
#include "game/presentation/effects/boss/BossFx.h"
#include "game/presentation/effects/capture/CaptureBanner.h"
#include "game/presentation/effects/capture/CaptureRuneEmblem.h"
#include "game/presentation/effects/capture/CaptureScreenFx.h"
#include "game/presentation/effects/toolkit/VfxPalette.h"

namespace game::CaptureShow {
namespace {

constexpr float RaiseSeconds = .5f, HoldSeconds = .8f, StrainSeconds = .85f;
constexpr float LiftRealSeconds = .9f, RiseRealSeconds = .5f;
constexpr float LiftHeight = .35f;
constexpr Vec3 AboveHand{0.f, .1f, 0.f}, AboveGround{0.f, .02f, 0.f}, Chest{0.f, .6f, 0.f};
constexpr Color BrokenColor{1.f, .55f, .35f};

/// The effects that last from the charge until the outcome.
struct Lasting {
    // Kept in a Service because separate routines fill and empty it. There is one set, so one
    // capture can be staged at a time.
    VfxHandle hand, rune, beam;
};

VfxHandle Spawn(const std::string& key, const Vec3& position, const Quat& rotation = engine::NoRotation) {
    VfxHub* hub = VfxHub::Instance();
    return hub ? hub->Spawn(key, position, rotation) : VfxHandle();
}

Quat FacingCamera() {
    const engine::Camera* camera = engine::Camera::Main();
    // The forward is flattened, so a tilted camera does not tip the circles over the hand.
    return camera ? engine::LookRotation(Flat(camera->Owner().Forward())) : engine::NoRotation;
}

void FollowHand(const TamerRaiseHand& hand) {
    if (const VfxHandle& glow = Service<Lasting>().hand) glow->Owner().SetPosition(hand.HandPosition() + AboveHand);
}

/// The turn to success or failure: all that the charge raised gives way to a flare.
void Resolve(float surge, float timeScale) {
    // Taking the handles out leaves the shared set empty, so FollowHand finds no glow to move
    // afterwards.
    const Lasting lasting = std::exchange(Service<Lasting>(), {});
    if (VfxHub* hub = VfxHub::Instance()) {
        for (const VfxHandle& effect : {lasting.rune, lasting.beam, lasting.hand}) hub->Release(effect);
    }
    CaptureScreenFx::StopLink();
    CaptureScreenFx::Dim(0.f);
    CaptureScreenFx::Surge(surge);
    CaptureScreenFx::SlowMo(timeScale);
}

Routine WindDown(Ref<TamerRaiseHand> hand, float slowRealSeconds, float lowerSeconds, float lingerSeconds) {
    // Counted in real time, or a time scale of .4 would stretch .4 s to a whole second.
    co_await RealSeconds(slowRealSeconds);
    CaptureScreenFx::SlowMo(1.f);
    // The arm sinks from its present weight, so it does not jump if it was not fully raised.
    const float raised = hand->weight;
    co_await Over(lowerSeconds, [&](float u) { hand->weight = raised * (1.f - u); });
    co_await Seconds(lingerSeconds);
    EndCamera();
}

}  // namespace

Routine Charge(Ref<TamerRaiseHand> hand, Ref<Combatant> wild, Ref<Entity> visual, Vec3 restPosition) {
    // Copied before the first wait, because the monster may be gone after it.
    const Element element = wild->element;
    const Vec3 foot = wild->Position();
    BossFx::Play(BossSound::Windup, .5f, 1.7f);
    if (auto* rig = World::Current().Find<IsoCameraRig>()) rig->BeginFocus(hand->Owner().Position(), foot);
    co_await Over(RaiseSeconds, [&](float u) { hand->weight = SmoothStep(u); });

    Service<Lasting>() = {
        .hand = Spawn(VfxHub::Key("caphand", element), hand->HandPosition() + AboveHand, FacingCamera()),
        .rune = Spawn(VfxHub::Key("caprune", element), foot + AboveGround),
        .beam = {}};
    const Ref<CaptureRuneEmblem> emblem = CaptureRuneEmblem::Show(element, *hand);
    CaptureScreenFx::Dim(.7f);
    // The monster may have gone while the arm rose. The other effects need only the copied foot
    // and element.
    if (wild) CaptureScreenFx::StartLink(*hand, wild->Owner(), VfxPalette::Of(element).core);
    BossFx::Play(BossSound::Orb, .8f, 1.2f);
    BossFx::Shake(.04f, .5f);
    co_await Over(HoldSeconds, [&](float) { FollowHand(*hand); });

    Service<Lasting>().beam = Spawn(VfxHub::Key("capbeam", element), foot);
    if (emblem) emblem->Release(foot + Chest);
    BossFx::Play(BossSound::Shock, .9f, 1.1f);
    BossFx::Play(BossSound::Whoosh, .8f, .7f);
    BossFx::Shake(.1f, .9f);
    CaptureScreenFx::Surge(.6f);
    CaptureScreenFx::SlowMo(.45f);
    co_await OverReal(LiftRealSeconds, [&](float u) {
        FollowHand(*hand);
        // The rise takes .5 s of the .9 s, so it is complete at u = .56. SmoothStep has to hold at
        // 1 from there on to keep the model at full height.
        const float risen = SmoothStep(u * LiftRealSeconds / RiseRealSeconds);
        if (visual) visual->SetLocalPosition(restPosition + Axis::Up * (LiftHeight * risen));
    });
    CaptureScreenFx::SlowMo(1.f);
}

void Pulse(Entity* visual, const Vec3& restScale, const Vec3& restPosition, float time) {
    if (!visual) return;
    // The sine is 0 at time 0, so the model starts at the height where Charge left it, then swings
    // between .3 and .4.
    visual->SetLocalPosition(restPosition + Axis::Up * (LiftHeight + .05f * std::sin(5.f * time)));
    visual->SetLocalScale(restScale * (1.f + .04f * std::sin(12.f * time)));
}

Routine Success(Ref<TamerRaiseHand> hand, Ref<Combatant> wild, std::string name) {
    // The monster is read only between here and the wait in WindDown, so no copies are needed,
    // unlike in Fail.
    Resolve(/*surge=*/1.f, /*timeScale=*/.4f);
    const std::string bond = name.empty() ? "" : Loc::T("ผูกพันกับ " + name, "Bonded with " + name);
    CaptureBanner::Show(Loc::T("จับสำเร็จ!", "Captured!"), bond, VfxPalette::Gold);
    Spawn("capok", wild->Position() + Chest);
    Spawn(VfxHub::Key("capegg", wild->element), wild->Position() + AboveGround);
    BossFx::Play(BossSound::Perfect);
    BossFx::Play(BossSound::Phase, .6f, 1.5f);
    BossFx::Shake(.15f, .6f);
    co_await WindDown(hand, .4f, .5f, .6f);
}

Routine Fail(Ref<TamerRaiseHand> hand, Ref<Combatant> wild) {
    const Element element = wild->element;
    const Vec3 foot = wild->Position();
    Spawn(VfxHub::Key("capbarrier", element), foot);
    BossFx::Play(BossSound::Stagger, .8f, 1.5f);
    // The shake lasts only .05 s and is renewed in each frame, while its strength climbs from .03
    // to .13. The rune, the beam and the link stay until Resolve, after the strain.
    co_await Over(StrainSeconds, [&](float u) {
        FollowHand(*hand);
        BossFx::Shake(.03f + .1f * u, .05f);
    });

    Spawn(VfxHub::Key("capshatter", element), foot);
    Resolve(/*surge=*/.9f, /*timeScale=*/.3f);
    CaptureBanner::Show(Loc::T("บาเรียแตก!", "Barrier broken!"), "", BrokenColor);
    BossFx::Play(BossSound::Hit, 1.f, .7f);
    BossFx::Play(BossSound::Roar, .6f, 1.6f);
    BossFx::Shake(.35f, .5f);
    co_await WindDown(hand, .35f, .35f, .2f);
}

void EndCamera() {
    CaptureScreenFx::Clear();
    if (auto* rig = World::Current().Find<IsoCameraRig>()) rig->EndFocus();
}

}  // namespace game::CaptureShow
