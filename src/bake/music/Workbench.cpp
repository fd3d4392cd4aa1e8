/*
 * Runs installed programs inside a temporary folder and exchanges files with them there. Callers
 * write the input, run a command that names its files relative to the folder, and read the result
 * back. Failures surface as refusals.
 */
#include "bake/music/Workbench.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bake/oven/Refusal.h"
#include "base/Files.h"

namespace bake {

void Workbench::Write(const std::string& file, std::string_view bytes) const {
    OrRefuse(base::WriteFileAtomically(folder / file, bytes));
}

std::string Workbench::Read(const std::string& file) const {
    return OrRefuse(base::ReadFile(folder / file));
}

std::string Workbench::Run(std::vector<std::string> command) const {
    constexpr const char* Printed = "printed.txt";
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    // The argument list must end in a null pointer. The others point into `command`, which
    // therefore has to outlive the spawn.
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t setUp;
    posix_spawn_file_actions_init(&setUp);
    // These actions run in the child in the order they are added: it enters the folder first, so
    // the relative name `Printed` is opened there, and then errors join the same file.
    posix_spawn_file_actions_addchdir_np(&setUp, folder.Path().c_str());
    posix_spawn_file_actions_addopen(&setUp, STDOUT_FILENO, Printed, O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    posix_spawn_file_actions_adddup2(&setUp, STDOUT_FILENO, STDERR_FILENO);
    pid_t process = 0;
    const bool started = posix_spawnp(&process, arguments[0], &setUp, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&setUp);
    if (!started) throw Refusal(fmt::format("cannot run {}; is it installed?", command[0]));

    int status = 0;
    // A status of zero means a normal exit with code 0; another exit code or a signal makes it
    // nonzero.
    if (waitpid(process, &status, 0) != process || status != 0)
        throw Refusal(fmt::format("{} failed: {}", command[0], Read(Printed)));
    return Read(Printed);
}

}  // namespace bake
