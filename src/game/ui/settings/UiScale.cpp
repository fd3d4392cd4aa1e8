/*
 * Stores the UI scale in the preferences and passes it to the UI after each change, clamped to .5
 * to 1.5 both ways.
 */
#include "game/ui/settings/UiScale.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Ui.h"
#include "game/skin/Percent.h"

namespace game {
namespace {

namespace Preferences = engine::Preferences;

constexpr std::string_view Key = "tirvast.uiscale";
// Must stay in ascending order for the search in Next.
constexpr std::array Steps{.7f, .8f, .85f, .9f, 1.f, 1.1f};
constexpr float Smallest = .5f, Largest = 1.5f, Tolerance = .001f;

}  // namespace

float UiScale::Value() {
    return std::clamp(Preferences::GetFloat(Key, Default), Smallest, Largest);
}

void UiScale::SetValue(float value) {
    Preferences::SetFloat(Key, std::clamp(value, Smallest, Largest));
    Preferences::Flush();
    Apply();
}

void UiScale::Next() {
    // The tolerance keeps a rounded value from finding its own step again: .85 leads to .9, and
    // 1.1 wraps to .7.
    const auto next = std::ranges::upper_bound(Steps, Value() + Tolerance);
    SetValue(next != Steps.end() ? *next : Steps.front());
}

void UiScale::Reset() {
    Preferences::Delete(Key);
    Apply();
}

std::string UiScale::Label() {
    return Percent(Value());
}

void UiScale::Apply() {
    Service<engine::Ui>().magnification = Value();
}

}  // namespace game
