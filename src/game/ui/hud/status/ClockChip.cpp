/*
 * Reads the world clock each frame into the hour, the phase of the day and a sun or moon picture,
 * adds the weather, and switches the chip off where there is no clock.
 */
#include "game/ui/hud/status/ClockChip.h"

#include "game/world/atmosphere/WeatherSystem.h"
#include "game/world/atmosphere/WorldClock.h"

namespace game {
namespace {

constexpr float DarkBelow = .35f;
constexpr Color Moonlight{.78f, .82f, 1.f};

}  // namespace

TIRVAST_COMPONENT(ClockChip);

void ClockChip::Describe(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("timeText", timeText);
    fields.Required("weatherText", weatherText);
    fields.Required("sunIcon", sunIcon);
    fields.Required("moonIcon", moonIcon);
}

void ClockChip::OnFrame() {
    using core::WorldTime;
    const WorldClock* clock = WorldClock::Instance();
    if (!clock) return Owner().SetActive(false);

    // Daylight of .3 is under .35 and gives the moon; exactly .35 still gives the sun.
    const bool dark = clock->Daylight() < DarkBelow;
    icon->sprite = dark ? moonIcon : sunIcon;
    icon->color = dark ? Moonlight : Color::White;
    timeText->SetText(WorldTime::Format(clock->Hours()) + "  " + WorldTime::ThaiName(clock->Phase()));
    // Without a weather system the text keeps what it last said.
    if (const auto* weather = WeatherSystem::Instance()) weatherText->SetText(WorldTime::ThaiName(weather->Current()));
}

}  // namespace game
