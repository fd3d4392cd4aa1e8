#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// A named pipe that only this user can reach. The desktop's link handler writes each link as a line to every pipe in
/// the folder, and so to every game that is running.
class LinkInbox {
public:
    /// When the pipe cannot be made, that is a warning and no link ever comes.
    explicit LinkInbox(const std::filesystem::path& folder);
    LinkInbox(const LinkInbox&) = delete;
    LinkInbox& operator=(const LinkInbox&) = delete;
    ~LinkInbox();

    /// Those that came since the last call. It never waits.
    std::vector<std::string> TakeLinks();

private:
    std::filesystem::path pipe;
    int descriptor = -1;
    std::string unfinishedLine;
};

}  // namespace engine
