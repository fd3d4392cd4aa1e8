// The browser game's frame loop: a frame for each of the page's animation frames, which come at the screen's rate and
// stop while the page is hidden.
#include "engine/platform/App.h"

#include "engine/platform/Application.h"
#include "engine/platform/web/PageLoop.h"

namespace engine {

void App::Run() {
    PageLoop::Run([this](double realSeconds) {
        if (Application::Current().QuitAsked()) return false;
        Play(realSeconds);
        return true;
    });
}

}  // namespace engine
