#pragma once

#include <string>

#include "base/Event.h"
#include "base/Result.h"

namespace engine {

/// The running program as the game sees it: what the system tells it, and what it asks of the system.
class Application {
public:
    static Application& Current();

    static std::string_view Version();
    static bool IsDebugBuild();

    /// Shows an http or https address in the player's browser, and refuses any other.
    static base::Result<> OpenUrl(const std::string& url);

    /// Ends the program after this frame.
    void Quit() { quitAsked = true; }
    bool QuitAsked() const { return quitAsked; }

    /// Frames a second; 0 or less is as many as can be drawn.
    int targetFrameRate = 60;

    base::Event<bool> FocusChanged;
    /// True when the game leaves the screen, false when it comes back. Frames go on meanwhile.
    base::Event<bool> PauseChanged;
    base::Event<> LowMemory;
    /// With the whole address of a link to the game that the player followed.
    base::Event<const std::string&> DeepLinkOpened;
    /// Once, while everything is still alive.
    base::Event<> Quitting;

private:
    bool quitAsked = false;
};

}  // namespace engine
