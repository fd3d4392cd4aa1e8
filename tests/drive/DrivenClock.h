#pragma once

#include <atomic>
#include <filesystem>

#include "base/Ticks.h"

namespace test {

/// The date and time of a driven game and its server, which move only when told to. It goes on from where the last
/// run on the same file stopped, so that a server never sees time run backwards.
class DrivenClock {
public:
    /// A clear morning, nine o'clock in the game's world.
    static constexpr base::Ticks FirstMorning =
        base::UnixEpoch + std::chrono::sys_days(std::chrono::June / 13 / 2026).time_since_epoch() +
        std::chrono::minutes(9);

    explicit DrivenClock(std::filesystem::path file);
    /// Where the next clock on that file starts.
    static void Store(const std::filesystem::path& file, base::Ticks now);
    ~DrivenClock();

    /// From any thread.
    base::Ticks Now() const { return now; }
    void Advance(base::Ticks span) { now = Now() + span; }

private:
    std::filesystem::path file;
    std::atomic<base::Ticks> now;
};

}  // namespace test
