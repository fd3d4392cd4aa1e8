/*
 * Keeps the player's display choices and applies them to the window once one is attached. Size and
 * mode live in the preferences alone, so Mode and WorldScale read them there each time; vertical
 * sync is held only in the object. Changes made before Attach are kept and take effect in it.
 */
#include "engine/platform/Display.h"

#include "base/Names.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr std::string_view ModeKey = "window.mode", WidthKey = "window.width", HeightKey = "window.height";

}  // namespace

Display& Display::Current() {
    return Service<Display>();
}

void Display::Attach(Window& shown) {
    window = &shown;
    window->SetVerticalSync(verticalSync);
    window->Reshape({Preferences::GetInt(WidthKey), Preferences::GetInt(HeightKey)}, Mode());
}

std::vector<Resolution> Display::Modes() const {
    return window ? window->DisplayModes() : std::vector<Resolution>();
}

void Display::SetResolution(Resolution size, WindowMode mode) {
    Preferences::SetString(ModeKey, base::EnumName(mode));
    Preferences::SetInt(WidthKey, size.width);
    Preferences::SetInt(HeightKey, size.height);
    if (window) window->Reshape(size, Mode());
}

WindowMode Display::Mode() const {
    // A stored name that fits no mode counts as borderless.
    return base::EnumNamed<WindowMode>(Preferences::GetString(ModeKey)).value_or(WindowMode::Borderless);
}

float Display::WorldScale() const {
    const int height = Preferences::GetInt(HeightKey);
    if (height <= 0 || Mode() != WindowMode::Borderless) return 1.f;
    // Only the height decides: 720 chosen on a screen 1440 high gives .5. A choice larger than the
    // screen is held at 1.
    return std::min(static_cast<float>(height) / Screen::Size().y, 1.f);
}

void Display::SetVerticalSync(bool on) {
    verticalSync = on;
    if (window) window->SetVerticalSync(on);
}

void Display::KeepAwake() {
    if (window) window->KeepScreenAwake();
}

}  // namespace engine
