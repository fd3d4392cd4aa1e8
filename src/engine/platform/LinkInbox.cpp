/*
 * Receives links through a named pipe called after the process id, so that each running game has
 * its own. TakeLinks reads what has arrived and returns the finished lines, keeping an unfinished
 * one for the next call.
 */
#include "engine/platform/LinkInbox.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Text.h"
#include "engine/platform/Log.h"

namespace engine {

LinkInbox::LinkInbox(const std::filesystem::path& folder) : pipe(folder / std::to_string(getpid())) {
    std::error_code ignored;
    create_directories(folder, ignored);
    // A pipe left by an earlier process with the same id would make mkfifo fail.
    remove(pipe, ignored);
    // Open for writing too, the pipe does not end when a handler is done with it.
    if (mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR) == 0) descriptor = open(pipe.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        Log::Warning("Links cannot reach the game: {}: {}", pipe.string(), std::generic_category().message(errno));
    }
}

LinkInbox::~LinkInbox() {
    if (descriptor >= 0) close(descriptor);
    unlink(pipe.c_str());
}

std::vector<std::string> LinkInbox::TakeLinks() {
    char block[4096];
    // With nothing waiting, or no pipe open, this gives -1 at once. What does not fit the block
    // stays in the pipe for the next call.
    const ssize_t count = read(descriptor, block, sizeof block);
    if (count <= 0) return {};
    // A copy, because the lines are views into it and unfinishedLine is overwritten while they are
    // in use. Of "a\nb", "a" is returned and "b" waits for the rest of its line.
    const std::string text = unfinishedLine.append(block, count);
    const std::vector<std::string_view> lines = base::Split(text, '\n');
    unfinishedLine = lines.back();
    return {lines.begin(), lines.end() - 1};
}

}  // namespace engine
