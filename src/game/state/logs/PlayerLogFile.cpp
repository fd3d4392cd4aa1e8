/*
 * Stamps each line with the seconds since the start and writes it to a private file and, where
 * there is a downloads folder, to a public copy. The constructor opens the files, writes a header
 * about the device and then starts to listen. Engine log messages, application events and the
 * heartbeat all end in Write, whose lock keeps their lines whole.
 */
#include "game/state/logs/PlayerLogFile.h"

#include "base/Names.h"
#include "engine/assets/Scenes.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSettings.h"
#include "game/state/LocalTime.h"

namespace game {
namespace {

using engine::Application, engine::Screen;

std::string_view Truth(bool value) {
    return value ? "True" : "False";
}

// Counts frames and reports the count with each line, then starts again from zero. With a line
// each second, 58 frames in between print as fps~58; a long frame stretches the interval, so the
// figure is approximate.
class Heartbeat final : public Component {
public:
    void OnFrame() override {
        ++frames;
        if (Time::Real() < next) return;
        // Counting from now, not from the missed deadline, gives one line after a long stall
        // instead of a burst.
        next = Time::Real() + IntervalSeconds;
        const auto memory = engine::MemoryUse::Measure();
        Service<PlayerLogFile>().Write(fmt::format(
            "hb frame={} fps~{} alloc={}MB reserved={}MB resident={}MB scene={}", Time::FrameCount(),
            std::exchange(frames, 0), memory.heapInUse / memory.Megabyte, memory.heapReserved / memory.Megabyte,
            memory.resident / memory.Megabyte, Service<engine::Scenes>().ActiveName()));
    }

private:
    static constexpr double IntervalSeconds = 1;

    double next = IntervalSeconds;
    int frames = 0;
};

}  // namespace

void PlayerLogFile::StartHeartbeat() {
    Service<PlayerLogFile>().Write("-- first scene objects awake (AfterSceneLoad)");
    CreatePersistent<Heartbeat>("PlayerLogHeartbeat");
}

// The order matters. The header needs open files and reports whether the public copy opened, and
// listening last keeps other messages from getting ahead of the header.
PlayerLogFile::PlayerLogFile() {
    Open();
    WriteHeader();
    Listen();
}

void PlayerLogFile::Open() {
    const engine::Platform& platform = engine::Platform::Current();
    std::error_code ignored;
    const std::filesystem::path file = platform.dataFolder / "tirvast_log.txt";
    // This must come before the open, which would empty the old file. On a first run there is
    // nothing to rename, and the error code takes that failure without an exception.
    rename(file, platform.dataFolder / "tirvast_log_prev.txt", ignored);
    writer.open(file);

    // The public stream then stays closed, and what Write sends to it is discarded.
    if (platform.downloadsFolder.empty()) return;
    const std::filesystem::path folder = platform.downloadsFolder / "Tirvast";
    create_directories(folder, ignored);
    publicStream.open(folder / fmt::format("tirvast_log_{:%H%M%S}.txt", LocalTime()));
}

void PlayerLogFile::WriteHeader() {
    const auto device = engine::Device::Measure();
    Write(fmt::format("=== Tirvast {0} | engine {0} | {1:%Y-%m-%d %H:%M:%S} ===", Application::Version(), LocalTime()));
    Write(fmt::format("device: {} | {} | RAM {} MB | cpu {} x{}", device.model, device.operatingSystem,
                      device.memoryMegabytes, device.processor, device.processorCount));
    Write(fmt::format("gpu: {} | {} | {} | VRAM {} MB", device.graphicsDevice, device.graphicsInterface,
                      device.graphicsVersion, device.graphicsMegabytes));
    Write(fmt::format("screen: {}x{} dpi {} | quality {:.0f}% | public copy: {}", Screen::Width(), Screen::Height(),
                      Screen::Dpi(), 100.f * engine::RenderSettings::Current().renderScale,
                      Truth(publicStream.is_open())));
}

// The callbacks capture this. The listener and the subscriptions are declared after the mutex and
// the streams, so they are destroyed before them.
void PlayerLogFile::Listen() {
    listener.emplace([this](engine::LogType type, std::string_view message) {
        if (type == engine::LogType::Log)
            Write(message);
        else
            Write(fmt::format("[{}] {}", base::EnumName(type), message));
    });
    Application& application = Application::Current();
    subscriptions += application.LowMemory.Subscribe([this] { Write("!! LOW MEMORY warning"); });
    subscriptions += application.Quitting.Subscribe([this] { Write("-- quitting normally"); });
    subscriptions +=
        application.FocusChanged.Subscribe([this](bool focused) { Write(fmt::format("-- focus {}", Truth(focused))); });
    subscriptions += Service<engine::Scenes>().Loaded.Subscribe(
        [this](const std::string& scene) { Write("-- scene loaded: " + scene); });
}

// The line is formatted before the lock is taken, so threads wait only for the output itself; two
// lines written at nearly the same time may therefore land with their stamps out of order.
// Flushing each line leaves little to lose if the program dies.
void PlayerLogFile::Write(std::string_view line) {
    const std::chrono::duration<double> sinceStart = std::chrono::steady_clock::now() - start;
    const std::string stamped = fmt::format("{:.2f} {}\n", sinceStart.count(), line);
    const std::scoped_lock lock(gate);
    writer << stamped << std::flush;
    publicStream << stamped << std::flush;
}

}  // namespace game
