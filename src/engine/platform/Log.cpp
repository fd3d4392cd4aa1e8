#include "engine/platform/Log.h"

#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

constinit base::Event<LogType, std::string_view> written;

/// Made on first use and never destroyed, since a log may be written while statics are made and unmade. Not every
/// C++ library can make a mutex before the program starts.
std::recursive_mutex& Mutex() {
    static auto* const mutex = new std::recursive_mutex;
    return *mutex;
}

}  // namespace

void Log::Write(LogType type, std::string_view message) {
    const std::scoped_lock lock(Mutex());
    written.Raise(type, message);
}

Log::Listener::Listener(std::function<void(LogType, std::string_view)> handler) {
    const std::scoped_lock lock(Mutex());
    subscription = written.Subscribe(std::move(handler));
}

Log::Listener::~Listener() {
    const std::scoped_lock lock(Mutex());
    subscription = {};
}

void Abort(std::string_view reason) {
    Log::Write(LogType::Assert, reason);
    fmt::print(stderr, "{}\n", reason);
    std::abort();
}

}  // namespace engine
