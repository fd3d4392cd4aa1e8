#pragma once

namespace game {

/// Tells the player while the server cannot be reached, and pauses the game when that lasts.
class ConnectionWatch {
public:
    static constexpr double PauseAfterLostSeconds = 10;

    bool Lost() const { return lost; }
    void SetLost(bool value);
    /// Ends a loss without a word.
    void Reset();
    void Step(bool mayPause);

private:
    static constexpr double NoticeEverySeconds = 6;

    bool lost = false, pausedByLoss = false;
    double lostSince = 0, lastNoticeAt = -NoticeEverySeconds;
};

}  // namespace game
