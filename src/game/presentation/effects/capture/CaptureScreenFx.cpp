/*
 * Drives two post-processing volumes, the time scale and the link through one persistent runner,
 * made on first use. Dim and Surge only store values that OnFrame turns into volume weights, while
 * SlowMo acts at once. StopLink and Clear do not create a runner, as without one there is nothing
 * to undo.
 */
#include "game/presentation/effects/capture/CaptureScreenFx.h"

#include "engine/assets/Scenes.h"
#include "engine/platform/Platform.h"
#include "engine/render/PostVolume.h"
#include "game/presentation/effects/capture/CaptureLink.h"

namespace game {
namespace {

using engine::PostVolume;

constexpr float DimPerSecond = 2.2f, SurgeFallPerSecond = 1.4f;
constexpr float SlowestScale = .05f, FullSpeed = .999f;

PostVolume& AddVolume(Entity& parent, std::string name, int priority, float exposure) {
    auto& volume = parent.CreateChild(std::move(name)).Add<PostVolume>();
    volume.priority = priority;
    volume.weight = 0.f;
    volume.exposure = exposure;
    return volume;
}

}  // namespace

void CaptureScreenFx::SlowMo(float scale) {
    // Remembers that this class holds the clock back, so RestoreSpeed leaves the time scale alone
    // otherwise. A scale of 0 becomes .05, so time does not stop here.
    Runner().slowed = scale < FullSpeed;
    Time::SetScale(std::clamp(scale, SlowestScale, 1.f));
}

void CaptureScreenFx::StartLink(TamerRaiseHand& hand, Entity& monster, const Color& color) {
    Runner().link->Join(hand, monster, color);
}

void CaptureScreenFx::StopLink() {
    if (runner) runner->link->Part();
}

void CaptureScreenFx::Clear() {
    if (!runner) return;
    // The dim fades out from here, while the flare is gone at the next frame.
    runner->dimTarget = runner->surge = 0.f;
    runner->RestoreSpeed();
    StopLink();
}

void CaptureScreenFx::OnCreate() {
    dimVolume = AddVolume(Owner(), "dim", 600, -1.1f);
    dimVolume->colorFilter = Color{.78f, .82f, 1.f};
    dimVolume->vignetteIntensity = .5f;
    dimVolume->vignetteSmoothness = .7f;

    glowVolume = AddVolume(Owner(), "glow", 610, .7f);
    if (engine::Platform::Current().kind == engine::PlatformKind::Desktop) {
        glowVolume->bloomIntensity = 2.4f;
        glowVolume->bloomThreshold = glowVolume->bloomScatter = .75f;
    }

    link = Owner().CreateChild("~CaptureLink").Add<CaptureLink>();
    sceneLoaded = Service<engine::Scenes>().Loaded.Subscribe([](const std::string&) { Clear(); });
}

void CaptureScreenFx::OnFrame() {
    // A surge may start above 1: from 1.4 the weight stays full for about .29 s, then falls to 0
    // in .71 s.
    surge = engine::MoveTowards(surge, 0.f, SurgeFallPerSecond * Time::RealDelta());
    glowVolume->weight = Clamp01(surge);
    dimVolume->weight = engine::MoveTowards(dimVolume->weight, dimTarget, DimPerSecond * Time::RealDelta());
}

CaptureScreenFx& CaptureScreenFx::Runner() {
    if (!runner) runner = CreatePersistent<CaptureScreenFx>("~CaptureFx");
    return *runner;
}

void CaptureScreenFx::RestoreSpeed() {
    if (std::exchange(slowed, false)) Time::SetScale(1.f);
}

}  // namespace game
