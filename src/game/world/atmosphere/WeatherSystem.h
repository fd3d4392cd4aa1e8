#pragma once

#include "core/world/WeatherSchedule.h"
#include "game/world/atmosphere/WeatherBlend.h"

namespace game {

class WorldClock;

/// A scene's weather. It is the same for all players while the clock is shared, and follows its own dice otherwise.
class WeatherSystem final : public Component {
public:
    static constexpr int Order = -40;

    /// Null in a scene without one.
    static WeatherSystem* Instance() { return instance; }
    /// Clear in a scene without weather.
    static WeatherBlend SceneBlend() { return instance ? instance->blend : WeatherBlend(); }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

    Weather Current() const { return current; }

    Weather startWeather = Weather::Clear;
    bool automatic = true;
    /// Seconds for a full change from one weather to another.
    float transitionSeconds = 8.f;
    int seed = 7;
    /// Game hours that each weather of a shared clock lasts.
    float sharedSlotHours = 4.f;

private:
    void FollowSharedSlot(const WorldClock& clock);
    void FollowSchedule(const WorldClock& clock);
    void SetWeather(Weather weather);
    Weather SharedWeather(std::int64_t slot) const;
    double SlotHours() const;

    static inline Ref<WeatherSystem> instance;

    Weather current = Weather::Clear;
    WeatherBlend blend;
    core::WeatherSchedule schedule{seed};
    float hoursLeft = 0.f;
    std::optional<float> lastHours;
    std::optional<std::int64_t> slot;
};

}  // namespace game
