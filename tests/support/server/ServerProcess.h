#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

namespace test {

/// The `tirvast-server` program as a child process, which is killed with this object.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> arguments);
    ~ServerProcess();

    pid_t Id() const { return id; }

    /// Waits for the line that says where it listens, and throws any other.
    std::string AwaitUrl();

    struct Ending {
        int status = 0;  // Its exit code, or minus the signal that ended it.
        std::string output;
    };

    /// Sends the signal, if one is given, and waits for its end.
    Ending Finish(int signal = 0);

private:
    std::string ReadLine();

    pid_t id = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> output{nullptr, std::fclose};
};

}  // namespace test
