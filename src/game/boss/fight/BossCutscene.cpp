/*
 * Runs a boss introduction as one routine on an entity of its own. It first switches off canvases
 * and the tamer's input and puts up a camera, lights and a title card, then places camera and card
 * by elapsed time. Afterwards it drops the camera's priority, gives control back, waits out the
 * blend and destroys its entity. What was switched off is kept in a list, so an early destruction
 * can undo it too.
 */
#include "game/boss/fight/BossCutscene.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/field/input/TamerInputController.h"
#include "game/field/movement/TamerMotor.h"
#include "game/presentation/effects/boss/BossVfxLightFade.h"

namespace game {
namespace {

constexpr float Shot1 = 2.f, End = 4.9f, SkippableAfter = .5f;
constexpr float BlendInSeconds = .7f, LightFadeSeconds = .8f;
/// The blend back to the player's camera, and how long the cut-scene stays for it.
constexpr struct Tail {
    float blend, seconds;
} AfterSkip{.5f, .6f}, AfterEnd{.9f, 1.f};

constexpr engine::Lens Lens{42.f, .2f, 400.f};
constexpr int LivePriority = 1000, RetiredPriority = -100;
/// The travel cover lies above this, and stays.
constexpr int HighestHiddenOrder = 31999;
/// The shots are framed for a boss of this height, and scaled for others.
constexpr float FramedHeight = 3.4f;

}  // namespace

void BossCutscene::Play(Entity& boss, float height, const BossTitleCard::Texts& texts) {
    auto& scene = Entity::Create("~BossCutscene").Add<BossCutscene>();
    scene.boss = boss;
    scene.height = height;
    scene.Run(scene.Perform(texts));
}

// Also runs when the cut-scene is cut short. The brain's blend time is put back only here, as the
// blend to the player's camera still needs the tail's value.
void BossCutscene::OnDestroy() {
    HandBack();
    if (brain) brain->defaultBlendSeconds = savedBlend;
}

// The texts come by value, since a reference could dangle once Play has returned.
Routine BossCutscene::Perform(BossTitleCard::Texts texts) {
    TakeOver();
    AddLights(texts.tint);
    const BossTitleCard card(Owner(), texts);

    bool skip = false;
    // Ends early when the boss is gone, since Place needs it.
    for (float t = 0.f; t < End && boss && !skip; t += Time::RealDelta()) {
        Place(t);
        card.ShowAt(t);
        // Presses in the first half second are ignored, so the one that led here doesn't skip the
        // scene.
        skip = t > SkippableAfter && engine::Input::AnyPress();
        co_await NextFrame();
    }

    const Tail tail = skip ? AfterSkip : AfterEnd;
    if (brain) brain->defaultBlendSeconds = tail.blend;
    cam->priority = RetiredPriority;
    for (engine::Light* light : lights)
        light->Owner().Add<BossVfxLightFade>().Begin(light->intensity, LightFadeSeconds);
    card.Hide();
    // Control returns before the wait, so the player can act while the camera is still blending.
    HandBack();
    // Each wait is .1 seconds longer than its blend, so the camera isn't destroyed in the middle
    // of it.
    co_await RealSeconds(tail.seconds);
    Owner().Destroy();
}

void BossCutscene::TakeOver() {
    playing = this;
    for (engine::Canvas* canvas : Service<engine::Ui>().Canvases()) {
        if (canvas->IsRoot() && canvas->sortingOrder <= HighestHiddenOrder) Suspend(*canvas);
    }
    if (TamerMotor* tamer = TamerMotor::Find()) {
        tamer->Stop();
        Suspend(*tamer->Owner().Get<TamerInputController>());
    }

    // Without a brain the cut-scene's camera still takes over by its priority, only with no blends.
    brain = World::Current().Find<engine::CameraBrain>();
    if (brain) savedBlend = std::exchange(brain->defaultBlendSeconds, BlendInSeconds);
    cam = Owner().CreateChild("~BossCutsceneCam").Add<engine::VirtualCamera>();
    cam->lens = Lens;
    cam->priority = LivePriority;
}

void BossCutscene::HandBack() {
    // Empties the list before going through it, so the second call, from OnDestroy, enables
    // nothing again.
    for (Component* component : std::exchange(suspended, {})) {
        if (component) component->SetEnabled(true);
    }
    // A later cut-scene may have taken the place by now, and must not be cleared.
    if (playing == this) playing = nullptr;
}

void BossCutscene::Suspend(Component& component) {
    // What was already off is not listed, or handing back would switch it on.
    if (!component.Enabled()) return;
    component.SetEnabled(false);
    suspended.emplace_back(component);
}

void BossCutscene::AddLights(const Color& tint) {
    // Distance is in metres along the boss's facing, height a share of its own. The first lamp
    // stands in front in a paler tint, the second behind and above it in the full tint.
    const auto add = [&](float ahead, float heightShare, Color color, float intensity, float range) {
        Entity& lamp = Owner().CreateChild("CutsceneLight");
        lamp.SetPosition(boss->Position() + engine::DirectionOfYaw(boss->Yaw()) * ahead +
                         Axis::Up * (heightShare * height));
        auto& light = lamp.Add<engine::Light>();
        light.color = color;
        light.intensity = intensity;
        light.range = range;
        lights.emplace_back(light);
    };
    add(4.5f, .9f, Lerp(tint, Color::White, .65f), 3.2f, 14.f);
    add(-3.5f, 1.2f, tint, 4.5f, 12.f);
}

void BossCutscene::Place(float t) const {
    // A boss of 6.8 has a size of 2. In the first shot the distance grows only by .8 of that, here
    // 1.6, and never shrinks below the framed one for small bosses.
    const float size = height / FramedHeight;
    // In the boss's own frame.
    Vec3 eye, aim;
    if (t < Shot1) {
        // Round from behind its right shoulder, closing in and rising.
        const float k = SmoothStep(t / Shot1);
        eye = engine::DirectionOfYaw(Lerp(150.f, 35.f, k)) * Lerp(15.f, 11.f, k) * std::max(1.f, .8f * size) +
              Axis::Up * Lerp(1.4f, 3.2f, k) * size;
        aim = Axis::Up * .55f * height;
    } else {
        // Low from the front, with room beside it for the title.
        const float k = SmoothStep((t - Shot1) / (End - Shot1));
        eye = Lerp(Vec3(-1.4f, .7f, 7.8f), Vec3(-.7f, 1.1f, 5.4f), k) * size;
        aim = {1.7f * size, Lerp(.8f, .9f, k) * height, 0.f};
    }
    const Quat facing = Euler(0.f, boss->Yaw(), 0.f);
    // Reads the boss's position and yaw anew on each call, so the shot follows it if it moves.
    cam->Owner().SetPosition(boss->Position() + facing * eye);
    cam->Owner().LookAt(boss->Position() + facing * aim);
}

}  // namespace game
