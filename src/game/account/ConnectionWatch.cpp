/*
 * Turns reports of a lost or restored server into notices and, after ten seconds, a pause.
 * `SetLost` records the change, `Step` acts on the time since then, and `Reset` lifts only a pause
 * that was made here.
 */
#include "game/account/ConnectionWatch.h"

#include "game/state/GameMessages.h"

namespace game {

void ConnectionWatch::SetLost(bool value) {
    if (value) {
        // Repeated reports keep the first time, so they do not put off the pause.
        if (!std::exchange(lost, true)) lostSince = Time::Real();
        return;
    }
    // Must come before `Reset`, which clears `pausedByLoss`. A loss too short to pause ends
    // silently.
    if (pausedByLoss) GameMessages::Post("เชื่อมต่อเซิร์ฟเวอร์ได้อีกครั้ง", "Reconnected to the server");
    Reset();
}

void ConnectionWatch::Reset() {
    lost = false;
    if (std::exchange(pausedByLoss, false)) Time::SetPaused(false);
}

void ConnectionWatch::Step(bool mayPause) {
    if (!lost) return;
    if (Time::Real() - lastNoticeAt > NoticeEverySeconds) {
        lastNoticeAt = Time::Real();
        GameMessages::Post("ขาดการเชื่อมต่อเซิร์ฟเวอร์ กำลังลองใหม่...", "Lost connection to the server. Retrying...");
    }
    if (mayPause && Time::Real() - lostSince > PauseAfterLostSeconds) {
        pausedByLoss = true;
        Time::SetPaused(true);
    }
}

}  // namespace game
