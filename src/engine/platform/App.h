#pragma once

#include <optional>

#include "engine/assets/ContentMount.h"
#include "engine/platform/LinkInbox.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SystemEvents.h"

namespace engine {

class Graphics;
class World;

/// What a game does as it starts, each list in its order. One process may start it many times.
struct StartHooks {
    using List = std::vector<void (*)()>;

    /// To forget what an earlier run left in statics.
    List atRegistration;
    List beforeFirstScene;
    /// Its components are created by then, and have not started.
    List afterFirstScene;
};

struct AppOptions {
    WindowOptions window;
    Platform platform;
    /// Folders of baked files; a later one stands in front.
    std::vector<std::filesystem::path> content;
    std::string firstScene;
    StartHooks hooks;
};

/// One run of a game: its window, its content, its world and its drawing. There is one at a time.
class App {
public:
    static base::Result<std::unique_ptr<App>> Start(const AppOptions& options);
    /// Tells the game that it is quitting, and gives its last calls a moment to get out.
    ~App();

    /// Plays in real time until the game, the player or a signal ends it. In the browser it returns at once, and the
    /// page's animation frames play on while the App lives.
    void Run();

    /// One frame without its drawing, for those who keep the time themselves.
    void Step(double realSeconds);

private:
    App();

    base::Result<> OpenDevices(const AppOptions& options);
    base::Result<> StartGame(const AppOptions& options);
    /// A frame, drawn unless the window is minimized.
    void Play(double realSeconds);

    ContentMounts content;
    std::unique_ptr<Window> window;
    std::unique_ptr<Graphics> graphics;
    std::unique_ptr<World> world;
    std::optional<SystemEvents> systemEvents;
    std::optional<LinkInbox> linkInbox;
};

}  // namespace engine
