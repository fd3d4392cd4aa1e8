#include "engine/platform/Log.h"

#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

constinit std::recursive_mutex mutex;
constinit base::Event<LogType, std::string_view> written;

}  // namespace

void Log::Write(LogType type, std::string_view message) {
    const std::scoped_lock lock(mutex);
    written.Raise(type, message);
}

Log::Listener::Listener(std::function<void(LogType, std::string_view)> handler) {
    const std::scoped_lock lock(mutex);
    subscription = written.Subscribe(std::move(handler));
}

Log::Listener::~Listener() {
    const std::scoped_lock lock(mutex);
    subscription = {};
}

void Abort(std::string_view reason) {
    Log::Write(LogType::Assert, reason);
    fmt::print(stderr, "{}\n", reason);
    std::abort();
}

}  // namespace engine
