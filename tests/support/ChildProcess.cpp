/*
 * Runs a program with pipes on its standard streams, so that a test can talk to it line by line
 * and learn how it ended. The constructor spawns it, WriteLine and ReadLine use stdio streams over
 * the pipes, and Finish drains the output and reaps the process. A non-zero id marks a child that
 * is still to be reaped, which the destructor kills.
 */
#include "support/ChildProcess.h"

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {

ChildProcess::ChildProcess(std::string_view program, std::vector<std::string> arguments) {
    // A bare name is sought beside the running test: /build/tests and "tirvast-server" give
    // /build/tirvast-server. An absolute path replaces the whole of it.
    arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename(program));
    std::vector<char*> argv;
    // These pointers lead into the strings, so the arguments must not change between here and the
    // spawn.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("no pipe to " + arguments[0]);
    input.reset(fdopen(in[1], "w"));
    output.reset(fdopen(out[0], "r"));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) posix_spawn_file_actions_adddup2(&actions, out[1], stream);
    // A socket that the child inherited would stay open after this process had closed it.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const int error = posix_spawn(&id, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    // While this process held the writing end, ReadLine would never meet the end of the output.
    close(out[1]);
    if (error != 0) throw std::runtime_error("cannot run " + arguments[0]);
}

ChildProcess::~ChildProcess() {
    if (id != 0) Finish(SIGKILL);
}

void ChildProcess::WriteLine(const std::string& line) {
    // Without this, writing to a child that has ended would kill the test's own process.
    std::signal(SIGPIPE, SIG_IGN);
    std::fputs((line + '\n').c_str(), input.get());
    std::fflush(input.get());
}

std::string ChildProcess::ReadLine() {
    std::string line;
    for (char piece[4096]; !line.ends_with('\n') && std::fgets(piece, sizeof piece, output.get());) line += piece;
    return line;
}

bool ChildProcess::HasWritten() const {
    pollfd written{.fd = fileno(output.get()), .events = POLLIN};
    return poll(&written, 1, 0) > 0;
}

std::chrono::duration<double> ChildProcess::ProcessorTime() const {
    clockid_t clock = 0;
    timespec time{};
    clock_getcpuclockid(id, &clock);
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

ChildProcess::Ending ChildProcess::Finish(int signal) {
    if (signal != 0) kill(id, signal);
    Ending ending;
    // Reading comes before waiting, since a child blocked on a full pipe would never end. A blank
    // line still has its line break, so it does not stop the loop.
    for (std::string line; !(line = ReadLine()).empty();) ending.output += line;
    int status = 0;
    waitpid(std::exchange(id, 0), &status, 0);
    ending.status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return ending;
}

}  // namespace test
