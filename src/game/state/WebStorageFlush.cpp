/*
 * On the web, flushes the preferences every eight seconds, and also when the application pauses or
 * loses focus. On other platforms Boot creates nothing.
 */
#include "game/state/WebStorageFlush.h"

#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"

namespace game {

void WebStorageFlush::Boot() {
    if (engine::Platform::Current().kind != engine::PlatformKind::Web) return;
    // A repeated Boot stops here, so there is one timer and one set of subscriptions.
    if (World::Current().Find<WebStorageFlush>(Search::All)) return;
    CreatePersistent<WebStorageFlush>("~WebStorageFlush");
}

void WebStorageFlush::FlushNow() {
    engine::Preferences::Flush();
}

void WebStorageFlush::OnCreate() {
    auto& application = engine::Application::Current();
    subscriptions += application.PauseChanged.Subscribe([](bool paused) {
        if (paused) FlushNow();
    });
    subscriptions += application.FocusChanged.Subscribe([](bool focused) {
        if (!focused) FlushNow();
    });
}

// Since next starts at 0, the first frame flushes at once.
void WebStorageFlush::OnFrame() {
    if (Time::Real() < next) return;
    next = Time::Real() + IntervalSeconds;
    FlushNow();
}

}  // namespace game
