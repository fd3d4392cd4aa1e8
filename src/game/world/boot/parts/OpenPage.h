#pragma once

#include "engine/platform/Application.h"
#include "game/Prelude.h"

namespace game {

/// Shows a web page in the player's browser. Any other kind of address is refused, with a warning.
inline void OpenPage(const std::string& url) {
    if (url.empty()) return;
    if (const auto opened = engine::Application::OpenUrl(url); !opened)
        Log::Warning("[Tirvast] {}", opened.error().message);
}

}  // namespace game
