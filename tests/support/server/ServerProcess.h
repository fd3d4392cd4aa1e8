#pragma once

#include "support/ChildProcess.h"

namespace test {

/// The `tirvast-server` program as a child process.
class ServerProcess : public ChildProcess {
public:
    explicit ServerProcess(std::vector<std::string> arguments) : ChildProcess("tirvast-server", std::move(arguments)) {}

    /// Waits for the line that says where it listens, and throws any other.
    std::string AwaitUrl();
};

}  // namespace test
