/*
 * Shows each setting as a row whose button carries the current value and steps it to the next one.
 * The option lists are made afresh in every build, with the next value already worked out from the
 * current one. A press therefore applies that value and marks the page out of date, which brings
 * new captions and new next values. Phones and desktops get different lists after a shared
 * beginning, and each part returns the y where the following one starts.
 */
#include "game/ui/menu/tabs/DisplayTab.h"

#include <set>

#include "engine/platform/Display.h"
#include "engine/platform/Platform.h"
#include "game/skin/Percent.h"
#include "game/state/ChatDisplay.h"
#include "game/ui/settings/GameSettings.h"
#include "game/ui/settings/UiScale.h"

namespace game {
namespace {

using engine::Resolution, engine::WindowMode;

constexpr float RowStep = 86.f;
constexpr Resolution SmallestOffered{960, 540};
constexpr float NearShadows = 20.f, NearShadowsBelow = 30.f;

// Steps through the current screen size and the display's modes of at least 960 x 540. The set
// sorts them and drops duplicates, such as one size listed at several refresh rates.
Resolution NextResolution() {
    std::set<Resolution> offered{{engine::Screen::Width(), engine::Screen::Height()}};
    for (const Resolution& mode : engine::Display::Current().Modes()) {
        if (mode.width >= SmallestOffered.width && mode.height >= SmallestOffered.height) offered.insert(mode);
    }
    auto found = offered.find(GameSettings::Resolution());
    // The last entry wraps around to the first, and a saved resolution that isn't offered also
    // leads to the first. The set is never empty, since it starts with the screen's own size.
    return found == offered.end() || ++found == offered.end() ? *offered.begin() : *found;
}

std::string ModeName(WindowMode mode) {
    if (mode == WindowMode::Windowed) return Loc::T("หน้าต่าง", "Windowed");
    return mode == WindowMode::FullScreen ? Loc::T("เต็มจอ", "Fullscreen") : Loc::T("เต็มจอไร้ขอบ", "Borderless");
}

// Goes round from borderless to fullscreen to windowed and back to borderless.
WindowMode NextMode(WindowMode mode) {
    if (mode == WindowMode::Borderless) return WindowMode::FullScreen;
    return mode == WindowMode::FullScreen ? WindowMode::Windowed : WindowMode::Borderless;
}

// The caption of the "Saver" button spells these values out, so the two have to be changed
// together.
void SaveBattery() {
    GameSettings::SetFps(30);
    GameSettings::SetRenderScale(.7f);
    GameSettings::SetShadowDistance(NearShadows);
}

template <class T>
std::function<void()> Setting(void (*set)(T), std::type_identity_t<T> value) {
    return std::bind_front(set, value);
}

}  // namespace

void DisplayTab::Build(const MenuPage& page) {
    page.AddHeading(Loc::T("จอภาพ", "Display"));
    float y = AddOptions(page, 90, CommonOptions());
    // The three common rows end at 90 + 3 * 86 = 348, where the part for the platform begins.
    y = engine::Platform::IsMobile() ? AddPhonePart(page, y) : AddOptions(page, y, DesktopOptions());
    page.AddButton("Reset", {30, y + 10}, {380, 70}, Loc::T("คืนค่าเริ่มต้น", "Reset to defaults"),
                   ThenRebuild(GameSettings::ResetDisplay));
}

std::vector<DisplayTab::Option> DisplayTab::CommonOptions() {
    return {
        {"Language", Loc::T("ภาษา", "Language"), Loc::T("ไทย", "English"),
         Setting(Loc::Set, Loc::English() ? core::Language::Thai : core::Language::English)},
        {"UiSize", Loc::T("ขนาดปุ่มและหน้าต่าง", "UI size"), UiScale::Label(), UiScale::Next},
        {"Chat", Loc::T("ข้อความแชทบนจอ", "Chat on screen"), ChatDisplay::Label(), ChatDisplay::Next},
    };
}

std::vector<DisplayTab::Option> DisplayTab::PhoneOptions() {
    const int fps = GameSettings::Fps();
    const float scale = GameSettings::RenderScale();
    return {
        {"FrameRate", Loc::T("เฟรมเรต", "Frame rate"), fmt::format("{} fps", fps),
         Setting(GameSettings::SetFps, fps <= 30   ? 45
                                       : fps <= 45 ? 60
                                                   : 30)},
        {"Sharpness", Loc::T("ความคมชัดภาพ", "Sharpness"), Percent(scale),
         Setting(GameSettings::SetRenderScale, scale < .7f   ? .8f
                                               : scale < .9f ? 1.f
                                                             : .6f)},
        Shadows(35.f),
    };
}

std::vector<DisplayTab::Option> DisplayTab::DesktopOptions() {
    const auto [width, height] = GameSettings::Resolution();
    const WindowMode mode = GameSettings::WindowMode();
    const bool vsync = GameSettings::Vsync();
    const int fps = GameSettings::Fps();
    const float scale = GameSettings::RenderScale();
    return {
        {"Resolution", Loc::T("ความละเอียด", "Resolution"), fmt::format("{} x {}", width, height),
         [] { GameSettings::SetResolution(NextResolution()); }},
        {"WindowMode", Loc::T("โหมดหน้าจอ", "Window mode"), ModeName(mode),
         Setting(GameSettings::SetWindowMode, NextMode(mode))},
        {"Vsync", "V-Sync", vsync ? Loc::T("เปิด", "On") : Loc::T("ปิด", "Off"), Setting(GameSettings::SetVsync, !vsync)},
        {"FrameRate", Loc::T("เฟรมเรตสูงสุด", "Max frame rate"),
         fps <= 0 ? Loc::T("ไม่จำกัด", "Unlimited") : fmt::format("{} fps", fps),
         Setting(GameSettings::SetFps, fps == 30 || fps == 60 ? fps * 2
                                       : fps == 120           ? 0
                                                              : 30)},
        {"Sharpness", Loc::T("ความคมชัดภาพ", "Sharpness"), Percent(scale),
         Setting(GameSettings::SetRenderScale, scale >= .99f ? .6f : scale + .1f)},
        Shadows(50.f),
    };
}

// Goes from off to near (20) to `normalDistance` and back to off. Phones pass 35 and desktops 50;
// a normal distance has to be at least 30, or it would be labelled near and never lead back to
// off.
DisplayTab::Option DisplayTab::Shadows(float normalDistance) {
    const auto option = [](std::string value, float next) {
        return Option{"Shadows", Loc::T("เงา", "Shadows"), std::move(value),
                      Setting(GameSettings::SetShadowDistance, next)};
    };
    const float distance = GameSettings::ShadowDistance();
    if (distance <= 0.f) return option(Loc::T("ปิด", "Off"), NearShadows);
    return distance < NearShadowsBelow ? option(Loc::T("ใกล้", "Near"), normalDistance)
                                       : option(Loc::T("ปกติ", "Normal"), 0.f);
}

// Returns the y after the last row's step, so lists and other parts can be stacked one after
// another.
float DisplayTab::AddOptions(const MenuPage& page, float y, const std::vector<Option>& options) {
    for (const auto& [name, label, value, next] : options) {
        const auto row = page.AddRow(name, y, 76);
        MenuPage::AddCell(row, "Label", 24, 500, label, 36);
        Skin::AddButton(row, "Value", {engine::Anchor::Right, {-16, 0}, {520, 60}}, value, ThenRebuild(next),
                        {.size = 36})
            .Caption()
            .color = Skin::Gold;
        y += RowStep;
    }
    return y;
}

float DisplayTab::AddPhonePart(const MenuPage& page, float y) {
    page.AddText(Loc::T("ค่าที่ต่ำลงช่วยให้เครื่องเย็นและแบตอึดขึ้น",
                        "Lower settings keep your phone cooler and the battery lasting longer"),
                 28, Skin::Dim, y, 44);
    y = AddOptions(page, y + 54, PhoneOptions()) + 20;
    page.AddButton("Saver", {30, y}, {1066, 78},
                   Loc::T("โหมดประหยัดแบต (30 fps / 70% / เงาใกล้)", "Battery saver (30 fps / 70% / near shadows)"),
                   ThenRebuild(SaveBattery), {Skin::Finish::Green});
    return y + 96;
}

// Only sets the flag, so the page isn't torn down while the action of one of its own buttons is
// still running. `fromTop` is left alone, as the player is likely to press the same row again.
engine::Widget::Action DisplayTab::ThenRebuild(std::function<void()> change) {
    return [this, change = std::move(change)] {
        change();
        outOfDate = true;
    };
}

}  // namespace game
