#pragma once

#include "core/world/WorldTime.h"
#include "game/Prelude.h"

namespace game {

/// A scene's hour of the day. A shared one follows the wall clock, so that all players see the same.
class WorldClock final : public Component {
public:
    static constexpr int Order = -50;

    /// Null in a scene without one.
    static WorldClock* Instance() { return instance; }
    /// Noon in a scene without a clock.
    static float SceneHour() { return instance ? instance->hours : 12.f; }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

    float Hours() const { return hours; }
    core::DayPhase Phase() const { return core::WorldTime::PhaseOf(hours); }
    float Daylight() const { return core::WorldTime::Daylight(hours); }

    bool FollowsShared() const { return shared && !paused && !held; }
    /// Game hours since 1970.
    double SharedTotalHours() const;

    void Hold(float hour);
    void Unhold() { held = false; }

    bool shared = true, paused = false;
    /// Of a clock that is not shared.
    float startHour = 8.f;
    /// Real minutes a game day lasts.
    float dayLengthMinutes = 24.f;

private:
    static inline Ref<WorldClock> instance;

    float hours = 0.f;
    bool held = false;
};

}  // namespace game
