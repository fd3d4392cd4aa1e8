#pragma once

#include "base/Json.h"
#include "drive/Session.h"
#include "support/ChildProcess.h"

namespace core {
struct SaveData;
}

namespace test {

/// Another player on a session's server: the real game in a process of its own, which is killed with this object. The
/// two take their frames in turn, on one clock, and what one sends has reached the other by its next frame.
class Companion {
public:
    static constexpr std::string_view FrameLine = "frame\n";

    /// Signs in as a new guest with this save, and enters the scene. `options` are more of the driver's.
    Companion(Session& leader, const core::SaveData& save, const std::string& scene,
              std::vector<std::string> options = {});
    /// The game from its intro on, with this data folder: a player's who does not play elsewhere meanwhile.
    Companion(Session& leader, const std::filesystem::path& data, std::vector<std::string> options = {});

    /// Runs one of the driver's commands while the leader's game goes on. Gives its answer, null if the process was
    /// killed first, and throws its error.
    base::Json Do(const std::string& command);
    bool Sees(std::string_view text);
    /// Its warnings and errors so far.
    std::vector<std::string> Troubles() { return Do("log")["log"]; }

    /// Kills the process with SIGKILL, as a crash or a power cut would: in the `frames`th frame from now, after this
    /// share of the time that the frame before it took.
    void KillIn(int frames, double share);
    /// Kills it as soon as `sign` is seen in one of the next `frames` frames, or else at the end of the last.
    void KillWhen(std::function<bool()> sign, int frames);
    bool Killed() const { return killed; }
    /// Where its game keeps its data. A guest's folder lasts as long as this object, so that another game may go on
    /// from it after this one has been killed.
    const std::filesystem::path& Data() const { return data; }

private:
    struct Doom {
        int frames = 0;
        double share = 0;
        std::function<bool()> sign;
    };

    std::vector<std::string> GuestArguments(const core::SaveData& save, std::vector<std::string> options) const;
    std::vector<std::string> Arguments(const std::filesystem::path& folder, std::vector<std::string> options) const;
    void Follow();
    base::Json Converse(const std::string& command, const std::function<void()>& beforeFrame);
    /// In the frame that it has just let go.
    bool DiesNow();
    /// Until the frame ends.
    bool Watch(const std::function<bool()>& sign) const;

    Session& leader;
    TemporaryFolder guestData;
    std::filesystem::path data;
    ChildProcess process;
    bool busy = false, killed = false;
    std::optional<Doom> doom;
    std::chrono::steady_clock::duration lastFrameTime{};
    base::Subscription following;
};

}  // namespace test
