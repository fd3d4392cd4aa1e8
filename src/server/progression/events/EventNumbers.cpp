/*
 * Holds an event's numbers against two tables, one of whole-number fields and one of optional
 * floats, where each row pairs a field's name with a pointer to that member and a bound.
 * CheckNumbers walks both and fails at the first value out of range, naming the field. A new
 * number in GameEvent is checked only once it has a row here.
 */
#include "server/progression/events/EventNumbers.h"

#include <chrono>

#include "core/growth/LevelRules.h"

namespace server {
namespace {

// What the most generous reward could hold: no purse or EXP bar takes more at once.
constexpr int MostOfAReward = 1'000'000;
constexpr int LongestFightSeconds = std::chrono::seconds(std::chrono::weeks(1)).count();

struct WholeField {
    std::string_view name;
    int GameEvent::* field;
    int most;
};

struct PlaceField {
    std::string_view name;
    std::optional<float> GameEvent::* field;
    float reach;
};

constexpr WholeField WholeFields[] = {
    {"lvl", &GameEvent::lvl, core::LevelRules::TamerMaxLevel},
    {"exp", &GameEvent::exp, MostOfAReward},
    {"amount", &GameEvent::amount, MostOfAReward},
    {"secs", &GameEvent::secs, LongestFightSeconds},
};

constexpr PlaceField PlaceFields[] = {
    {"lastX", &GameEvent::lastX, WorldReach},
    {"lastY", &GameEvent::lastY, WorldReach},
    {"lastZ", &GameEvent::lastZ, WorldReach},
    {"lastYaw", &GameEvent::lastYaw, FullTurn},
};

}  // namespace

base::Result<> CheckNumbers(const GameEvent& event) {
    for (const auto& [name, field, most] : WholeFields) {
        const int value = event.*field;
        if (value < 0 || value > most) return base::Fail("{} is out of range", name);
    }
    for (const auto& [name, field, reach] : PlaceFields) {
        const std::optional<float>& value = event.*field;
        // A field that was left out passes. Within compares with <=, which is false for NaN, so
        // NaN fails like infinity does, while a heading of exactly 360 passes.
        if (value && !Within(*value, reach)) return base::Fail("{} is out of range", name);
    }
    return {};
}

}  // namespace server
