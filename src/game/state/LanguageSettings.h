#pragma once

namespace game {

/// Starts the game in the language last chosen, or else in the device's, and stores every later choice.
struct LanguageSettings {
    static void Load();
};

}  // namespace game
