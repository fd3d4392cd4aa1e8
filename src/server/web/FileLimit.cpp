#include "server/web/FileLimit.h"

#include <sys/resource.h>

namespace server {
namespace {

// What the process holds besides its connections: standard streams, the listener, each network thread's wake-ups.
constexpr int FixedFiles = 64;
// A store connection is its file, its log and its shared memory; each thread that reads may hold one, and a few more
// are the writer's and the errands'.
constexpr int FilesPerStoreConnection = 3;
constexpr int OtherStoreConnections = 4;
// One connection in this many may be sending a file at any moment, which takes a descriptor more.
constexpr int ConnectionsPerFileSent = 8;
constexpr int FewestConnections = 16;

rlim_t OpenFileLimit() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    return files.rlim_cur;
}

}  // namespace

void RaiseFileLimit() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

base::Result<WebSettings> HeldToFileLimit(WebSettings settings) {
    const rlim_t files = OpenFileLimit();
    if (files == RLIM_INFINITY) return settings;
    const long long store =
        FilesPerStoreConnection * (settings.workerThreads + settings.slowThreads + OtherStoreConnections);
    const long long spare = static_cast<long long>(files) - FixedFiles - store;
    const long long fitting = spare * ConnectionsPerFileSent / (ConnectionsPerFileSent + 1);
    if (fitting < FewestConnections) {
        return base::Fail("The process may open only {} files, too few to serve; raise its limit (ulimit -n)", files);
    }
    settings.mostConnections = static_cast<int>(std::min<long long>(settings.mostConnections, fitting));
    return settings;
}

}  // namespace server
