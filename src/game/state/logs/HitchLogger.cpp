/*
 * Gathers log lines in one string and writes that whole string over the file each time. Slow
 * frames and scene loads go through Add, which sets a deadline. OnFrame flushes once the deadline
 * has passed, and a pause flushes without waiting for it.
 */
#include "game/state/logs/HitchLogger.h"

#include "base/Files.h"
#include "engine/assets/Scenes.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "game/state/GameMessages.h"

namespace game {
namespace {

using engine::Application;

constexpr float SpikeMs = 50.f;
constexpr int MaxLines = 400;
// Slow frames this early are not noted, though scene loads are.
constexpr double WarmUpSeconds = 5;
/// Writing at once would lengthen the very hitch that it notes.
constexpr double FlushDelaySeconds = 3;

}  // namespace

void HitchLogger::Boot() {
    if (Application::IsDebugBuild()) CreatePersistent<HitchLogger>("~HitchLogger");
}

std::filesystem::path HitchLogger::PathOnDisk() {
    return engine::Platform::Current().dataFolder / "hitch_log.txt";
}

void HitchLogger::OnCreate() {
    Application& application = Application::Current();
    const auto device = engine::Device::Measure();
    file = fmt::format("Tirvast hitch log  v{}  {}  gpu={}  ram={}MB  target fps={}\n", Application::Version(),
                       device.model, device.graphicsDevice, device.memoryMegabytes, application.targetFrameRate);

    subscriptions += GameMessages::Posted.Subscribe([this](const std::string& text) { lastMessage = text; });
    subscriptions +=
        Service<engine::Scenes>().Loaded.Subscribe([this](const std::string& scene) { Add("scene loaded: " + scene); });
    subscriptions += application.PauseChanged.Subscribe([this](bool paused) {
        if (paused) Flush();
    });
}

void HitchLogger::OnFrame() {
    if (const float ms = Time::RealDelta() * 1000.f; ms >= SpikeMs && Time::Real() > WarmUpSeconds) {
        Add(fmt::format("SPIKE {:.0f}ms  scene={}  lastMsg='{}'  mem={}MB", ms, Service<engine::Scenes>().ActiveName(),
                        lastMessage, engine::MemoryUse::Measure().heapInUse / engine::MemoryUse::Megabyte));
    }
    if (flushAt && Time::Real() >= *flushAt) Flush();
}

// Once 400 lines are in, further entries are dropped and set no deadline, so they cause no more
// writes.
void HitchLogger::Add(std::string_view entry) {
    if (lines == MaxLines) return;
    ++lines;
    file += fmt::format("{:.1f}s  {}\n", Time::Real(), entry);
    // Each entry moves the deadline: entries at 10 and 12 seconds are written together at 15.
    flushAt = Time::Real() + FlushDelaySeconds;
}

// A failed write is not reported. The text stays in memory, so the next flush writes it again in
// full.
void HitchLogger::Flush() {
    flushAt.reset();
    std::ignore = base::WriteFileAtomically(PathOnDisk(), file);
}

}  // namespace game
