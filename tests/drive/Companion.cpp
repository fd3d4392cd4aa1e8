/*
 * Plays a second game in a child process in step with the leader's. Each command goes out as one
 * line; the child then reports every frame and waits for the leader's time, until its JSON answer
 * ends the exchange. Frames come about in two ways: Do moves the leader on between the child's
 * frames, and otherwise the leader's BeforeFrame has the child take a step. The busy flag keeps
 * the two from nesting, and once a kill has set the killed flag no more commands are sent.
 */
#include "drive/Companion.h"

#include <csignal>
#include <thread>

#include "base/AtExit.h"
#include "base/Files.h"
#include "core/save/SaveData.h"
#include "drive/DrivenClock.h"
#include "support/server/Must.h"

namespace test {

// The process starts in the initialisers, with arguments that need the leader and the guest
// folder, so those members must stay declared before it.
Companion::Companion(Session& leading, const core::SaveData& save, const std::string& scene,
                     std::vector<std::string> options)
    : leader(leading), data(guestData.Path()), process("tirvast-drive", GuestArguments(save, std::move(options))) {
    Follow();
    Do(fmt::format("enter {} {}", scene, save.playerName));
}

Companion::Companion(Session& leading, const std::filesystem::path& folder, std::vector<std::string> options)
    : leader(leading), data(folder), process("tirvast-drive", Arguments(folder, std::move(options))) {
    Follow();
}

void Companion::Follow() {
    leader.inCompany = true;
    following = leader.BeforeFrame.Subscribe([this] {
        // While a command is under way the leader is stepped from inside Converse, and a "step"
        // sent then would land in the middle of that command. Here the leader is already in a
        // frame, so nothing moves it on again.
        if (!busy && !killed) Converse("step", [] {});
    });
}

base::Json Companion::Do(const std::string& command) {
    if (killed) throw std::runtime_error(fmt::format("The companion's \"{}\": it has been killed", command));
    return Converse(command, [this] { leader.Running() ? leader.Step() : leader.Skip(Session::FrameSeconds); });
}

bool Companion::Sees(std::string_view text) {
    // A copy, because the answer that holds the list is gone after this line.
    const std::vector<std::string> texts = Do("texts")["texts"];
    return std::ranges::any_of(texts, [&](const std::string& shown) { return shown.contains(text); });
}

void Companion::KillIn(int frames, double share) {
    doom = {.frames = frames, .share = share};
}

void Companion::KillWhen(std::function<bool()> sign, int frames) {
    doom = {.frames = frames, .sign = std::move(sign)};
}

std::vector<std::string> Companion::GuestArguments(const core::SaveData& save, std::vector<std::string> options) const {
    // Runs while the process's arguments are made, so the save is on disk before the game looks
    // for it.
    Must(base::WriteFileAtomically(guestData / "tirvast_save.json", save.ToJson()));
    options.insert(options.end(), {"--scene", "Empty", "--content", base::ContentFolder() / "baked", "--content",
                                   base::ContentFolder() / "tests"});
    return Arguments(guestData.Path(), std::move(options));
}

std::vector<std::string> Companion::Arguments(const std::filesystem::path& folder,
                                              std::vector<std::string> options) const {
    const std::string url = leader.Server().Url();
    // From its first frame on, so that a game on a player's old data never sees time run backwards.
    DrivenClock::Store(folder / "clock.txt", leader.Now());
    options.insert(options.end(), {"--lockstep", "--server", url, "--data", folder});
    return options;
}

base::Json Companion::Converse(const std::string& command, const std::function<void()>& beforeFrame) {
    busy = true;
    // Also resets the flag when an error is thrown; otherwise the companion would never follow the
    // leader again.
    const base::AtExit idle([this] { busy = false; });
    process.WriteLine(command);
    std::string logged;
    auto frameStart = std::chrono::steady_clock::now();
    // Lines keep their line break, so an empty one means that the output has ended.
    for (std::string line; !(line = process.ReadLine()).empty();) {
        if (line == FrameLine) {
            // Counted from when the child was let go, so the leader's own frame is not in it.
            lastFrameTime = std::chrono::steady_clock::now() - frameStart;
            beforeFrame();
            process.WriteLine(std::to_string(leader.Now().count()));
            frameStart = std::chrono::steady_clock::now();
            // Asked after the child has been let go, so that death falls inside a frame and not
            // between two.
            if (DiesNow()) return nullptr;
        } else if (line.starts_with(R"({"ok")")) {
            base::Json answer = base::Json::parse(line);
            if (answer["ok"] == true) return answer;
            throw std::runtime_error(fmt::format("The companion's \"{}\": {}", command, answer["error"].dump()));
        } else {
            // Kept to explain an unexpected end.
            logged += line;
        }
    }
    throw std::runtime_error("The companion has ended:\n" + logged);
}

bool Companion::DiesNow() {
    if (!doom) return false;
    // With 3 frames the count goes 2, 1, 0, and the third is the last.
    const bool last = --doom->frames <= 0;
    if (!(doom->sign ? Watch(doom->sign) || last : last)) return false;
    // After a frame of 20 ms, a share of .5 kills 10 ms into this one.
    if (!doom->sign) std::this_thread::sleep_for(lastFrameTime * doom->share);
    doom.reset();
    process.Finish(SIGKILL);
    killed = true;
    return true;
}

bool Companion::Watch(const std::function<bool()>& sign) const {
    constexpr std::chrono::microseconds Glance{50};
    constexpr std::chrono::seconds Longest{5};
    // Output from the child marks the end of its frame; the time limit covers one that hangs.
    for (const auto end = std::chrono::steady_clock::now() + Longest;
         !process.HasWritten() && std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(Glance)) {
        if (sign()) return true;
    }
    // One more look, for a sign that came between the last glance and the end of the frame.
    return sign();
}

}  // namespace test
