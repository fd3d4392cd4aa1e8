/*
 * Sets the language at the start from the preferences or the device, then lets a subscription held
 * by `Service` write each later change back.
 */
#include "game/state/LanguageSettings.h"

#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "game/Prelude.h"

namespace game {
namespace {

namespace Preferences = engine::Preferences;

constexpr std::string_view Key = "tirvast.language";
constexpr int StoredThai = 0, StoredEnglish = 1;

void Save() {
    Preferences::SetInt(Key, Loc::English() ? StoredEnglish : StoredThai);
    Preferences::Flush();
}

struct LanguageWatch {
    Subscription changed;
};

}  // namespace

void LanguageSettings::Load() {
    Subscription& changed = Service<LanguageWatch>().changed;
    // Ends the subscription of an earlier `Load`, so that the `Set` below cannot store the
    // device's language as if the player had chosen it. For the same reason the new one starts
    // only after it.
    changed = {};
    // A stored value other than 1 means Thai, while an unset key gives English on a device in any
    // language but "th".
    const bool english = Preferences::Has(Key) ? Preferences::GetInt(Key) == StoredEnglish
                                               : engine::Platform::Current().language != "th";
    Loc::Set(english ? core::Language::English : core::Language::Thai);
    changed = Loc::Changed.Subscribe(Save);
}

}  // namespace game
