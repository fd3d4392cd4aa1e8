#pragma once

namespace server {

/// What each deed is worth to its career. Level 10 takes 1,485 in all.
struct CareerExp {
    static constexpr int SupportSkill = 4;
    static constexpr int FailedCapture = 12;
    static constexpr int Capture = 40;
    static constexpr int EggItem = 12;
    static constexpr int Hatch = 35;
};

}  // namespace server
