/*
 * Builds the travel screen from a template, ties its bar to a scene load and fades it in and out.
 * Create returns a prepared screen at zero alpha; FadeIn, Load and Vanish are routines that then
 * work across frames in real time, while OnFrame turns the spinner on its own. The bar's fill is
 * more than a display: Load reads it back each frame to choose the next step and to know when the
 * scene may be let in. Vanish ends by destroying the entity, so the screen must not be used after
 * it.
 */
#include "game/world/travel/TravelLoadingScreen.h"

#include "engine/assets/Template.h"
#include "engine/render/resources/Sprite.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/layout/AspectFitter.h"
#include "game/skin/Percent.h"
#include "game/world/SceneLoadOp.h"
#include "game/world/travel/TravelTips.h"

namespace game {
namespace {

constexpr float MinSeconds = 2.4f;
constexpr float TipSeconds = 3.2f;
constexpr float FailureSeconds = 2.5f;
// An instant load is paced by MinSeconds: its target grows by about .42 a second, well under
// FastestFill, which limits the bar only when it has to catch up.
constexpr float FastestFill = .9f, Full = .999f;
constexpr float SpinDegreesPerSecond = -180.f;

std::string TravelStatus(const std::string& title) {
    if (title.empty()) return Loc::T("กำลังเดินทาง...", "Traveling...");
    return Loc::T("กำลังเดินทางสู่ ", "Traveling to ") + title + "...";
}

}  // namespace

TIRVAST_COMPONENT(TravelLoadingScreen);

TravelLoadingScreen* TravelLoadingScreen::Create(std::string_view scene) {
    const auto source = Assets::Find<engine::Template>("TravelLoading");
    if (!source) return nullptr;
    Entity& entity = source->Instantiate();
    auto* screen = entity.Get<TravelLoadingScreen>();
    if (!screen) {
        entity.Destroy();
        return nullptr;
    }
    entity.name = "~TravelLoading";
    entity.KeepAcrossScenes();
    screen->Prepare(scene);
    return screen;
}

void TravelLoadingScreen::Describe(Fields& fields) {
    fields.Required("group", group);
    fields.Required("background", background);
    fields.Required("bar", bar);
    fields.Required("percent", percent);
    fields.Required("status", status);
    fields.Required("tip", tip);
    fields.Required("spinner", spinner);
}

void TravelLoadingScreen::Prepare(std::string_view scene) {
    // Without a picture for the scene, the template's own sprite, color and ratio stay.
    if (const auto picture = Assets::Find<engine::Sprite>(fmt::format("TravelBg/{}", scene))) {
        background->sprite = picture;
        background->color = Color::White;
        if (auto* fitter = background->Owner().Get<engine::AspectFitter>())
            fitter->ratio = picture->Size().x / picture->Size().y;
    }
    tips = TravelTips(scene);
    tipIndex = Random().Range(0, static_cast<int>(tips.size()));
    tip->SetText(tips[tipIndex]);
    ShowProgress(0.f);
    group->alpha = 0.f;
}

void TravelLoadingScreen::OnFrame() {
    if (showingFailure) return;
    spinAngle += SpinDegreesPerSecond * Time::RealDelta();
    spinner->SetLocalRotation(Euler(0.f, 0.f, spinAngle));
}

Routine TravelLoadingScreen::FadeIn(float seconds) {
    return OverReal(seconds, [this](float u) { group->alpha = SmoothStep(u); });
}

Routine TravelLoadingScreen::Load(SceneLoadOp& load, std::string title) {
    status->SetText(TravelStatus(title));
    load.AllowActivation(false);

    const RunningRoutine rotatingTips = Run(RotateTips());
    // The bar follows the smaller of two shares: after 1.2 seconds, with the scene at least half
    // ready, the target is 1.2 / 2.4 = .5. A failed load ends the loop wherever the bar stands.
    for (float elapsed = 0.f, loaded = 0.f; !load.Failed() && (loaded < 1.f || bar->fillAmount < Full);) {
        co_await NextFrame();
        elapsed += Time::RealDelta();
        loaded = Clamp01(load.Progress() / SceneLoadOp::ReadyProgress);
        const float target = std::min(loaded, elapsed / MinSeconds);
        ShowProgress(engine::MoveTowards(bar->fillAmount, target, FastestFill * Time::RealDelta()));
    }
    rotatingTips.Stop();

    if (!load.Failed()) {
        status->SetText(Loc::T("กำลังเข้าสู่โลก...", "Entering the world..."));
        co_await NextFrame();
        load.AllowActivation(true);
        // The load can still fail once activation is allowed, so both ends are awaited and the
        // failure is checked again below.
        co_await Until([&] { return load.Done() || load.Failed(); });
    }
    if (!load.Failed()) co_return;
    showingFailure = true;
    status->SetText(Loc::T("โหลดแผนที่ไม่สำเร็จ ตรวจสอบอินเทอร์เน็ตแล้วลองใหม่",
                           "Couldn't load the map. Check your internet connection and try again"));
    co_await RealSeconds(FailureSeconds);
    showingFailure = false;
}

void TravelLoadingScreen::ShowProgress(float share) {
    bar->fillAmount = share;
    percent->SetText(Percent(share));
}

Routine TravelLoadingScreen::RotateTips() {
    while (true) {
        co_await RealSeconds(TipSeconds);
        // Wraps round: with five tips, index 4 is followed by 0.
        tipIndex = (tipIndex + 1) % tips.size();
        tip->SetText(tips[tipIndex]);
    }
}

Routine TravelLoadingScreen::Vanish(float seconds) {
    // Starting from the present alpha keeps a screen that had only reached .6 from jumping to 1
    // first.
    const float from = group->alpha;
    co_await OverReal(seconds, [&](float u) { group->alpha = from * (1.f - SmoothStep(u)); });
    Owner().Destroy();
}

}  // namespace game
