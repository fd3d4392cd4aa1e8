/*
 * Fades in a loading screen, loads a scene with its activation held back, and lets it take over
 * once both the load and the bar are done. Load is one long routine that keeps its progress in
 * locals, while ShowTip and ShowProgress just write to the widgets. A failed load is replaced by a
 * new one after a pause, as often as needed.
 */
#include "game/world/boot/LoadingView.h"

#include "game/skin/Percent.h"
#include "game/world/SceneLoader.h"
#include "game/world/audio/GameAudio.h"
#include "game/world/audio/MusicLibrary.h"
#include "game/world/boot/parts/Fade.h"

namespace game {
namespace {

constexpr float FadeSeconds = .3f, MusicFadeSeconds = 1.5f;
constexpr float MinSeconds = 2.2f;
constexpr float TipSeconds = 3.5f;
constexpr float RetrySeconds = 2.f;
constexpr float FillPerSecond = .9f;
constexpr float Full = .999f;
constexpr float SpinDegreesPerSecond = -180.f;

struct Tip {
    std::string_view th, en;
};

constexpr Tip Tips[] = {
    {"แตะปุ่ม \"คุมคู่หู\" เพื่อสลับไปบังคับคู่หูโดยตรง แตะอีกครั้งเพื่อกลับมาคุมเทมเมอร์",
     "Tap \"Control partner\" to steer your partner directly. Tap again to control the Tamer."},
    {"เทมเมอร์ไม่โจมตีเอง แต่ช่วยคู่หูด้วยสกิล เชียร์ ปราการ และสาปอ่อน",
     "The Tamer doesn't attack, but helps partners with the Cheer, Guard and Hex skills."},
    {"ทำให้มอนสเตอร์อ่อนแรงก่อน แล้วค่อยใช้สกิล \"จับ\" โอกาสสำเร็จจะสูงขึ้นมาก",
     "Weaken a monster first, then use \"Capture\" for a much better chance of success."},
    {"ร้านคู่หูในย่านตลาดมีคู่หูใหม่ขาย ใช้เหรียญที่ได้จากการต่อสู้",
     "The partner shop in the market sells new partners for coins earned in battle."},
    {"แตะมินิแมพมุมขวาบนเพื่อเปิดแผนที่ใหญ่ แตะบนแผนที่เพื่อเดินไปยังจุดนั้น",
     "Tap the minimap (top right) to open the big map. Tap the map to walk there."},
    {"กลางคืน น้ำพุกลางเมืองหลวงจะเรืองแสงด้วยพลังมานา", "At night, the fountain in the Capital glows with mana."},
    {"เทมเมอร์วิ่งตลอดเวลา คู่หูที่มีปีกจะบินตามไปด้วย", "The Tamer always runs. Winged partners fly along."},
    {"ทุ่งหญ้านอกประตูตะวันออกมีมอนสเตอร์ป่าให้จับเป็นคู่หู",
     "The meadow outside the east gate has wild monsters to capture as partners."},
};
// Taken from the array, so a new tip needs no other change.
constexpr int TipCount = std::size(Tips);

// Every load, a retry too, must be held back before the routine next waits, or the scene could
// take over while the bar is still filling.
SceneLoadOp LoadHeldBack(std::string_view scene) {
    SceneLoadOp load = SceneLoader::LoadAsync(scene);
    load.AllowActivation(false);
    return load;
}

}  // namespace

TIRVAST_COMPONENT(LoadingView);

void LoadingView::Describe(Fields& fields) {
    fields.Required("group", group);
    fields.Required("bar", bar);
    fields.Required("percent", percent);
    fields.Required("status", status);
    fields.Required("tip", tip);
    fields.Required("spinner", spinner);
}

Routine LoadingView::Load(std::string scene) {
    Owner().SetActive(true);
    GameAudio::PlayMusic(MusicLibrary::Get().loading, MusicFadeSeconds);
    int shownTip = Random().Range(0, TipCount);
    ShowTip(shownTip);
    status->SetText(Loc::T("กำลังโหลดโลกแห่งทีร์วาสต์...", "Loading the world of Tirvast..."));
    ShowProgress(0.f);
    co_await Fade(group, 0.f, 1.f, FadeSeconds);
    // The message stays up, as nothing here hides the screen again.
    if (!SceneLoader::Known(scene)) co_return status->SetText(Loc::T("ไม่พบฉาก ", "Scene not found: ") + scene);

    SceneLoadOp load = LoadHeldBack(scene);
    // Like the bar, the tips stand still while a failed load waits to be tried again.
    for (float shown = 0.f, elapsed = 0.f, tipShownFor = 0.f;
         load.Progress() < SceneLoadOp::ReadyProgress || shown < Full;) {
        co_await NextFrame();
        elapsed += Time::RealDelta();
        tipShownFor += Time::RealDelta();
        // The slower of the load and the minimum time sets the pace. If the load is ready after
        // half a second, the bar's target at 1.1 seconds is still one half, and it reaches 1 only
        // at 2.2.
        const float target = Clamp01(std::min(load.Progress() / SceneLoadOp::ReadyProgress, elapsed / MinSeconds));
        // The bar never leaps: when the target jumps from 0 to 1, it takes about 1.1 seconds to
        // follow.
        shown = engine::MoveTowards(shown, target, FillPerSecond * Time::RealDelta());
        ShowProgress(shown);
        // Worked out from the total time, at one turn every two seconds, so no error adds up.
        spinner->SetLocalRotation(Euler(0.f, 0.f, SpinDegreesPerSecond * elapsed));
        if (tipShownFor > TipSeconds) {
            tipShownFor = 0.f;
            // Goes on from the random first tip and wraps from the last to the first, so each tip
            // is shown before any comes back.
            ShowTip(shownTip = (shownTip + 1) % TipCount);
        }
        if (!load.Failed()) continue;

        status->SetText(Loc::T("โหลดโลกไม่สำเร็จ ตรวจสอบอินเทอร์เน็ต กำลังลองใหม่...",
                               "Couldn't load the world. Check your internet. Retrying..."));
        // This wait is not added to `elapsed`, which grows only by the time of single frames.
        co_await RealSeconds(RetrySeconds);
        load = LoadHeldBack(scene);
        // The bar fills again for the new load. `elapsed` is kept, so the minimum time already
        // served still counts, and from then on the fill rate and the load set the pace.
        shown = 0.f;
    }
    status->SetText(Loc::T("กำลังเข้าสู่โลก...", "Entering the world..."));
    // Gives the last message a frame on screen before the scene may replace it.
    co_await NextFrame();
    load.AllowActivation(true);
}

void LoadingView::ShowTip(int index) {
    tip->SetText(Loc::T(Tips[index].th, Tips[index].en));
}

void LoadingView::ShowProgress(float share) {
    // Bar and number are set from the same share, so they cannot disagree.
    bar->fillAmount = share;
    percent->SetText(Percent(share));
}

}  // namespace game
