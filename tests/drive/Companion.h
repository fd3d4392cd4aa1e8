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

    /// Runs one of the driver's commands while the leader's game goes on. Gives its answer, and throws its error.
    base::Json Do(const std::string& command);
    bool Sees(std::string_view text);
    /// Its warnings and errors so far.
    std::vector<std::string> Troubles() { return Do("log")["log"]; }

private:
    std::vector<std::string> Arguments(const core::SaveData& save, std::vector<std::string> options) const;
    base::Json Converse(const std::string& command, const std::function<void()>& beforeFrame);

    Session& leader;
    TemporaryFolder data;
    ChildProcess process;
    bool busy = false;
    base::Subscription following;
};

}  // namespace test
