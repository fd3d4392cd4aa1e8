#pragma once

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

namespace test {

/// One of the project's programs, or another by its whole path, as a child process, which is killed with this object.
class ChildProcess {
public:
    ChildProcess(std::string_view program, std::vector<std::string> arguments);
    ~ChildProcess();

    pid_t Id() const { return id; }
    std::chrono::duration<double> ProcessorTime() const;

    void WriteLine(const std::string& line);
    /// Of its output or its errors, with the line break; empty at their end.
    std::string ReadLine();
    /// Whether something that it wrote waits to be read.
    bool HasWritten() const;

    struct Ending {
        int status = 0;  // Its exit code, or minus the signal that ended it.
        std::string output;
    };

    /// Sends the signal, if one is given, and waits for its end.
    Ending Finish(int signal = 0);

private:
    using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

    pid_t id = 0;
    File input{nullptr, std::fclose};
    File output{nullptr, std::fclose};
};

}  // namespace test
