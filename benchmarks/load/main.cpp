// How long a player waits: for the first screen, and for a map whose bundles are on the device. Each figure is the
// median of a few fresh processes, and ends when the first picture has been drawn.

#include <algorithm>
#include <cstdio>

#include "Percentile.h"
#include "core/TirvastInfo.h"
#include "drive/Driver.h"
#include "engine/render/Graphics.h"
#include "engine/video/VideoPlayer.h"
#include "game/state/SaveStore.h"
#include "game/world/SceneLoader.h"

namespace {

using core::TirvastInfo;
using Clock = std::chrono::steady_clock;

// With three runs the median is the element at 2 * 50 / 100 = 1, the middle one, so one slow run
// does not sway the figure.
constexpr int Runs = 3;

/// The same in every process of this machine.
double Now() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// The time is read only after the picture has been read back, so the drawing is finished by then.
double TimeOfNextPicture() {
    engine::Graphics::Current()->DrawFrame();
    std::ignore = engine::Graphics::Current()->ReadPicture();
    return Now();
}

// Gives a point in time and not a duration: the process that asked subtracts its own start from
// it.
double TimeOfTitle(test::Driver& game) {
    game.Until([] { return engine::World::Current().Find<engine::VideoPlayer>()->Playing(); }, "the intro");
    return TimeOfNextPicture();
}

// Gives a duration, unlike the title's measure, so starting the process and reaching the title are
// left out. The save must be stored before the title is reached.
double SecondsToLoad(test::Driver& game, const std::string& scene) {
    core::SaveData save = core::SaveData::NewCharacter("female");
    save.prologueDone = save.tutorialDone = true;
    game::SaveStore::Save(save);
    game.ReachTitle();
    // Draws the title once before the clock starts, so the costs of a first picture do not fall on
    // the map.
    TimeOfNextPicture();

    const double start = Now();
    game::SceneLoadOp load = game::SceneLoader::LoadAsync(scene);
    game.Until([&] { return load.Done(); }, scene);
    return TimeOfNextPicture() - start;
}

/// Runs this program again, and gives the number that it prints.
double Ask(const std::string& site, std::string_view scene) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    // The shell replaces itself with the program, so no shell stays between the two. Closing the
    // pipe waits for the child to end, so runs do not overlap.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> child(
        popen(fmt::format("exec '{}' {} {}", program, site, scene).c_str(), "r"), pclose);
    double answer = 0;
    // A child that fails prints no number on its output, so the failed read is what tells of it.
    if (!child || std::fscanf(child.get(), "%lf", &answer) != 1)
        throw std::runtime_error(fmt::format("{} did not load", scene));
    return answer;
}

double Median(const std::function<double()>& measure) {
    std::vector<double> seconds(Runs);
    std::ranges::generate(seconds, measure);
    return bench::Median(seconds);
}

void Report() {
    const test::LocalServer server;
    // The start is taken before the child exists, so launching it counts. The child answers with
    // the moment of its picture, so its shutdown does not.
    const auto title = [&] {
        const double start = Now();
        return Ask(server.Url(), TirvastInfo::BootScene) - start;
    };
    fmt::print("title_s {:.2f}\n", Median(title));

    double slowest = 0;
    for (const auto& file : std::filesystem::directory_iterator(base::ContentFolder() / "baked/scenes")) {
        const std::string scene = file.path().stem();
        // The boot scene is already measured as the title.
        if (scene == TirvastInfo::BootScene) continue;
        const double seconds = Median([&] { return Ask(server.Url(), scene); });
        fmt::print("{}_s {:.2f}\n", scene, seconds);
        // The final figure is the worst of the scenes' medians, not the worst single run.
        slowest = std::max(slowest, seconds);
    }
    fmt::print("scene_load_s {:.2f}\n", slowest);
}

void Measure(const std::string& site, const std::string& scene) {
    test::Driver game({.serverUrl = site});
    game.Start();
    fmt::print("{}\n", scene == TirvastInfo::BootScene ? TimeOfTitle(game) : SecondsToLoad(game, scene));
}

}  // namespace

int main(int argc, char** argv) try {
    // Two arguments mean a child made by Ask, which measures once and prints one number. Any other
    // count runs the whole report.
    argc == 3 ? Measure(argv[1], argv[2]) : Report();
    return EXIT_SUCCESS;
} catch (const std::runtime_error& error) {
    fmt::print(stderr, "tirvast-bench-load: {}\n", error.what());
    return EXIT_FAILURE;
}
