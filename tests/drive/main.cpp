/*
 * Turns the command line into session options, starts the game and obeys commands from standard
 * input until it ends. In real time the game keeps stepping while no command waits. In lockstep
 * each simulated frame instead stops for the leader's clock, so the same input carries both
 * commands and times.
 */
#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>
#include <poll.h>
#include <unistd.h>

#include "base/Text.h"
#include "drive/Commands.h"
#include "drive/Companion.h"

namespace {

// Lines already read into the stream's buffer are invisible to poll, so the buffer is asked first.
// The zero timeout keeps this from waiting, and a closed input also counts, which lets getline
// find the end.
bool InputWaits() {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    return std::cin.rdbuf()->in_avail() > 0 || poll(&input, 1, 0) > 0;
}

void Drive(test::Driver& driver) {
    for (std::string line;;) {
        // Other players must not see this one freeze between commands.
        while (driver.InRealTime() && driver.Running() && !InputWaits()) driver.Step();
        if (!std::getline(std::cin, line)) return;
        // The flush matters: whoever sent the command may be waiting for this answer on a pipe.
        if (!base::Trim(line).empty()) std::cout << test::Obey(driver, line) << std::endl;
    }
}

/// Each frame is announced, and waits for a line with the leading game's time.
void FollowLeader(test::Driver& driver) {
    driver.inCompany = true;
    driver.BeforeFrame.Listen([&driver] {
        std::cout << test::Companion::FrameLine << std::flush;
        std::string line;
        // The leader is gone, so the process ends on the spot, without unwinding through a
        // half-done frame.
        if (!std::getline(std::cin, line)) std::_Exit(EXIT_FAILURE);
        const std::chrono::duration<double> behind = base::Ticks(std::stoll(line)) - driver.Now();
        // Time never goes back: a leader 2 s ahead gives Skip(2), one behind gives Skip(0). The
        // frame's own 1/60 s is added afterwards.
        driver.Skip(std::max(behind.count(), 0.));
    });
}

}  // namespace

int main(int argc, char** argv) try {
    using engine::NetworkKind, engine::PlatformKind;
    // Writing to a closed pipe then fails with an error instead of killing the process before its
    // destructors run.
    std::signal(SIGPIPE, SIG_IGN);
    // Must precede any input, and gives std::cin the buffer of its own that InputWaits looks into.
    std::ios::sync_with_stdio(false);

    const std::map<std::string, PlatformKind> platforms{
        {"desktop", PlatformKind::Desktop}, {"phone", PlatformKind::Phone}, {"web", PlatformKind::Web}};
    test::SessionOptions options;
    std::array size{options.size.width, options.size.height};
    std::string platform = "desktop";

    CLI::App app("Plays Tirvast with no window: one command a line in, one line of JSON out. See docs/driver.md.");
    app.add_option("--data", options.data, "The game's data folder; a temporary one if left out");
    app.add_option("--server", options.serverUrl, "Play on this server, in real time");
    app.add_flag("--lockstep", options.inLockstep, "Frame by frame with the journey that started this")
        ->needs("--server");
    app.add_option("--size", size, "Such as 1280x720")->delimiter('x')->check(CLI::Range(16, 8192));
    app.add_option("--platform", platform)->check(CLI::IsMember(platforms));
    app.add_flag_callback("--mobile-data", [&] { options.network = NetworkKind::MobileData; });
    app.add_option("--language", options.language, "The system's language, such as th");
    app.add_option("--seed", options.seed, "Of the game's and the server's random numbers");
    app.add_option("--scene", options.scene, "Start in this baked scene");
    app.add_option("--content", options.content, "Another baked folder")->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);
    options.size = {size[0], size[1]};
    options.platform = platforms.at(platform);
    while (options.serverUrl.ends_with('/')) options.serverUrl.pop_back();

    test::Driver driver(options);
    driver.Start();
    // Start has already run its first frame, so that one is not announced to the leader.
    if (options.inLockstep) FollowLeader(driver);
    Drive(driver);
    return EXIT_SUCCESS;
} catch (const std::runtime_error& error) {
    fmt::print(stderr, "tirvast-drive: {}\n", error.what());
    return EXIT_FAILURE;
}
