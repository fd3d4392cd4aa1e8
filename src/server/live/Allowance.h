#pragma once

#include <algorithm>
#include <chrono>

#include "base/Ticks.h"

namespace server {

/// How much a connection may still send, counted in bytes. It refills at many times the pace of real play.
class Allowance {
public:
    /// False when it is overdrawn.
    bool Spend(std::size_t bytes, base::Ticks now) {
        const std::chrono::duration<double> passed = std::max(now - std::exchange(last, now), base::Ticks{});
        left = std::min(left + passed.count() * BytesPerSecond, MostBytes) - static_cast<double>(bytes);
        return left >= 0;
    }

private:
    static constexpr double BytesPerSecond = 64 * 1024;
    static constexpr double MostBytes = 512 * 1024;

    double left = MostBytes;
    base::Ticks last{};
};

}  // namespace server
