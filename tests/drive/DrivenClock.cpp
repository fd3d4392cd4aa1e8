/*
 * Keeps the clock's ticks in a text file between runs.
 */
#include "drive/DrivenClock.h"

#include <fstream>

namespace test {

DrivenClock::DrivenClock(std::filesystem::path path) : file(std::move(path)) {
    // A missing or unreadable file leaves 0, and the clock starts at FirstMorning.
    base::Ticks::rep stored = 0;
    std::ifstream(file) >> stored;
    now = std::max(base::Ticks(stored), FirstMorning);
}

DrivenClock::~DrivenClock() {
    Store(file, Now());
}

void DrivenClock::Store(const std::filesystem::path& file, base::Ticks now) {
    std::ofstream(file) << now.count() << '\n';
}

}  // namespace test
