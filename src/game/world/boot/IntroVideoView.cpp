/*
 * Shows the launch video and returns when it ends, fails, stalls, is skipped or cannot be prepared
 * in time. The player's notices only set `finished`, which the routines check while they wait.
 * Play turns the object on, waits for the picture, then runs Watch and FadeOut, and clears up on
 * each of these paths.
 */
#include "game/world/boot/IntroVideoView.h"

#include "engine/input/Input.h"
#include "engine/render/resources/Texture.h"

namespace game {
namespace {

constexpr float SkipDelay = 1.f;
constexpr float PrepareTimeout = 6.f;
constexpr float StallTimeout = 2.5f;
constexpr double LeastAdvance = .0001;
constexpr float HintAlphaPerSecond = 2.f;
constexpr float FadeSeconds = .4f;

float HintPulse(float seconds) {
    // Swings between .2 and .9, about once every 2.1 seconds.
    return std::sin(3 * seconds) * .35f + .55f;
}

}  // namespace

TIRVAST_COMPONENT(IntroVideoView);

void IntroVideoView::Describe(Fields& fields) {
    fields.Required("player", player);
    fields.Required("screen", screen);
    fields.Required("fitter", fitter);
    fields.Required("group", group);
    fields.Required("skipHint", skipHint);
}

void IntroVideoView::OnCreate() {
    notices += player->Ended.Subscribe([this] { finished = true; });
    notices += player->Failed.Subscribe([this](const std::string& message) {
        Log::Warning("Intro video: {}", message);
        finished = true;
    });
}

Routine IntroVideoView::Play() {
    Owner().SetActive(true);
    skipHint->alpha = 0.f;
    player->Prepare();
    // Checking `finished` as well ends the wait at once on a failure, instead of after the full
    // timeout.
    co_await engine::UntilWithin(PrepareTimeout, [this] { return player->Prepared() || finished; });

    // The picture and its size are read only once the player is prepared.
    if (player->Prepared()) {
        screen->texture = player->Picture();
        const Vec2 size = screen->texture->Size();
        fitter->ratio = size.x / size.y;
        player->Play();
        co_await Watch();
        co_await FadeOut();
    }
    screen->texture = nullptr;
    Owner().SetActive(false);
}

Routine IntroVideoView::Watch() {
    float played = 0.f, stalled = 0.f;
    // Starting at -1 makes position 0 count as an advance, so the stall time begins at the first
    // picture.
    for (double lastPosition = -1; !finished; co_await NextFrame()) {
        played += Time::RealDelta();
        if (player->Seconds() > lastPosition + LeastAdvance) {
            lastPosition = player->Seconds();
            stalled = 0.f;
        } else if ((stalled += Time::RealDelta()) > StallTimeout) {
            co_return Log::Warning("Intro video did not advance; skipped.");
        }
        // Presses in the first second are ignored. `continue` still awaits the next frame, in the
        // loop's header.
        if (played <= SkipDelay) continue;

        // Limiting the rate lets the hint rise from 0 instead of jumping into the middle of its
        // pulse.
        skipHint->alpha =
            engine::MoveTowards(skipHint->alpha, HintPulse(played), HintAlphaPerSecond * Time::RealDelta());
        if (engine::Input::AnyPress()) co_return;
    }
}

Routine IntroVideoView::FadeOut() {
    // One value sets both, so sound and picture fade together.
    return OverReal(FadeSeconds, [this](float u) { group->alpha = player->volume = 1.f - u; });
}

}  // namespace game
