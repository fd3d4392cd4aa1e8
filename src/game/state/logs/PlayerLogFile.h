#pragma once

#include <chrono>
#include <fstream>
#include <mutex>

#include "game/Prelude.h"

namespace game {

/// The plain-text log of a run, which players can send in. The last run's stays beside it, and a phone gets a copy in
/// its Downloads. A file that cannot be written is simply left out.
class PlayerLogFile {
public:
    static void Init() { Service<PlayerLogFile>(); }
    /// A line a second from now on, with the frame rate and the memory in use.
    static void StartHeartbeat();

    PlayerLogFile();

    /// From any thread.
    void Write(std::string_view line);

private:
    void Open();
    void WriteHeader();
    void Listen();

    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::mutex gate;
    std::ofstream writer, publicStream;
    Subscriptions subscriptions;
    std::optional<Log::Listener> listener;
};

}  // namespace game
