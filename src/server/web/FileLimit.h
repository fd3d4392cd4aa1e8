#pragma once

#include <sys/resource.h>

namespace server {

/// Lets the process open as many files as the system allows: each connection is one, and the default is about 1,000.
inline void RaiseFileLimit() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace server
