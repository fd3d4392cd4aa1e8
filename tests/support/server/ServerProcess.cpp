#include "support/server/ServerProcess.h"

#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Text.h"

namespace test {

ServerProcess::ServerProcess(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(),
                     std::filesystem::read_symlink("/proc/self/exe").replace_filename("tirvast-server"));
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe to the server");
    output.reset(fdopen(ends[0], "r"));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    const int error = posix_spawn(&id, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (error != 0) throw std::runtime_error("cannot run " + arguments[0]);
}

ServerProcess::~ServerProcess() {
    if (id != 0) Finish(SIGKILL);
}

std::string ServerProcess::AwaitUrl() {
    constexpr std::string_view Opening = "Listening on ";
    const std::string line = ReadLine();
    if (!line.starts_with(Opening)) throw std::runtime_error("the server did not start: " + line);
    return std::string(base::Trim(std::string_view(line).substr(Opening.size())));
}

ServerProcess::Ending ServerProcess::Finish(int signal) {
    if (signal != 0) kill(id, signal);
    Ending ending;
    for (std::string line; !(line = ReadLine()).empty();) ending.output += line;
    int status = 0;
    waitpid(std::exchange(id, 0), &status, 0);
    ending.status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return ending;
}

std::string ServerProcess::ReadLine() {
    char line[4096];
    return std::fgets(line, sizeof line, output.get()) ? line : "";
}

}  // namespace test
