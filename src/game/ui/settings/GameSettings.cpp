/*
 * Keeps the settings in the preferences and hands them to the engine. Getters read the preferences
 * each time and fill in defaults, so no second copy has to be kept in step. Setters store first
 * and apply after, because applying goes through the getters. Apply covers frame rate, vertical
 * sync, volume, render scale and shadows; the window has its own ApplyResolution, so that changing
 * one of the others does not set the resolution again.
 */
#include "game/ui/settings/GameSettings.h"

#include <charconv>

#include "base/Text.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/Application.h"
#include "engine/platform/Display.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/graphics/Text.h"
#include "game/state/ChatDisplay.h"
#include "game/ui/settings/UiScale.h"

namespace game {
namespace {

namespace Preferences = engine::Preferences;
using engine::Platform;

constexpr std::string_view FpsKey = "tirvast.fps", ScaleKey = "tirvast.renderscale", ShadowKey = "tirvast.shadowdist",
                           VsyncKey = "tirvast.vsync", ModeKey = "tirvast.fullscreenmode", ResKey = "tirvast.res",
                           MasterKey = "tirvast_vol_master";
constexpr float LowestRenderScale = .5f;

struct Quality {
    int fps;
    float renderScale, shadowDistance;
};

// Used only for a setting with no stored value. Mobile devices start with a lower frame rate,
// scale and shadow distance.
Quality Defaults() {
    return Platform::IsMobile() ? Quality{30, .8f, 35.f} : Quality{60, 1.f, 50.f};
}

/// 0 for what is not a number.
int Length(std::string_view text) {
    int length = 0;
    // The whole text must be digits: "1920" gives 1920, but "1920px" stops early and gives 0. An
    // empty text or a number too large for an int leaves `length` at 0.
    return std::from_chars(text.begin(), text.end(), length).ptr == text.end() ? length : 0;
}

void Apply() {
    engine::Application::Current().targetFrameRate = GameSettings::Fps();
    // Stays off on mobile devices whatever is stored.
    engine::Display::Current().SetVerticalSync(GameSettings::Vsync() && !Platform::IsMobile());
    Service<engine::Mixer>().listenerVolume = GameSettings::Master();
    engine::RenderSettings::Current().renderScale = GameSettings::RenderScale();
    engine::RenderSettings::Current().shadowDistance = GameSettings::ShadowDistance();
}

void ApplyResolution() {
    if (Platform::IsMobile()) return;
    engine::Display::Current().SetResolution(GameSettings::Resolution(), GameSettings::WindowMode());
}

}  // namespace

int GameSettings::Fps() {
    return Preferences::GetInt(FpsKey, Defaults().fps);
}

void GameSettings::SetFps(int fps) {
    Preferences::SetInt(FpsKey, fps);
    Apply();
}

float GameSettings::RenderScale() {
    // Clamped on reading as well as on writing, since the stored number may come from elsewhere:
    // .3 is read as .5.
    return std::clamp(Preferences::GetFloat(ScaleKey, Defaults().renderScale), LowestRenderScale, 1.f);
}

void GameSettings::SetRenderScale(float scale) {
    Preferences::SetFloat(ScaleKey, std::clamp(scale, LowestRenderScale, 1.f));
    Apply();
}

float GameSettings::ShadowDistance() {
    return Preferences::GetFloat(ShadowKey, Defaults().shadowDistance);
}

void GameSettings::SetShadowDistance(float distance) {
    Preferences::SetFloat(ShadowKey, std::max(distance, 0.f));
    Apply();
}

bool GameSettings::Vsync() {
    return Preferences::GetInt(VsyncKey) == 1;
}

void GameSettings::SetVsync(bool on) {
    Preferences::SetInt(VsyncKey, on);
    Apply();
}

engine::WindowMode GameSettings::WindowMode() {
    using enum engine::WindowMode;
    const auto mode = static_cast<engine::WindowMode>(Preferences::GetInt(ModeKey, std::to_underlying(Borderless)));
    // The stored number may match no mode, so it must lie between the first and last named here;
    // anything else becomes Borderless. This relies on the order of the enum.
    return mode >= FullScreen && mode <= Windowed ? mode : Borderless;
}

void GameSettings::SetWindowMode(engine::WindowMode mode) {
    Preferences::SetInt(ModeKey, std::to_underlying(mode));
    ApplyResolution();
}

engine::Resolution GameSettings::Resolution() {
    const std::string stored = Preferences::GetString(ResKey);
    const auto sides = base::Split(stored, 'x');
    // Takes only two positive sides, as in "1920x1080". A missing or broken value, such as
    // "1920x", falls through to the size now being drawn.
    if (sides.size() == 2 && Length(sides[0]) > 0 && Length(sides[1]) > 0) return {Length(sides[0]), Length(sides[1])};
    const Vec2 drawn = engine::Screen::Size() * engine::Display::Current().WorldScale();
    return {base::RoundToInt(drawn.x), base::RoundToInt(drawn.y)};
}

void GameSettings::SetResolution(engine::Resolution size) {
    Preferences::SetString(ResKey, fmt::format("{}x{}", size.width, size.height));
    ApplyResolution();
}

float GameSettings::Master() {
    return Preferences::GetFloat(MasterKey, 1.f);
}

void GameSettings::SetMaster(float volume) {
    Preferences::SetFloat(MasterKey, Clamp01(volume));
    // Sets the mixer alone, so moving the volume leaves the display settings untouched. Reading it
    // back through Master applies the value as stored.
    Service<engine::Mixer>().listenerVolume = Master();
}

void GameSettings::ApplyOnStart() {
    Apply();
    // Without a stored resolution the window is left alone, instead of being set to the size it
    // happens to have.
    if (Preferences::Has(ResKey)) ApplyResolution();
}

void GameSettings::ResetDisplay() {
    // The keys go before Apply, whose getters then return the defaults.
    for (const auto key : {FpsKey, ScaleKey, ShadowKey, ResKey, ModeKey, VsyncKey}) Preferences::Delete(key);
    UiScale::Reset();
    ChatDisplay::Reset();
    Apply();
}

}  // namespace game
