#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// On the desktop, a named pipe that only this user can reach: the desktop's link handler writes each link as a line to
/// every pipe in the folder, and so to every game that is running. In the browser, the links that the game's other
/// pages of the same site hand to its page, as the web login page does once the player has signed in.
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
    // The desktop's pipe: the page needs none of it.
    [[maybe_unused]] std::filesystem::path pipe;
    [[maybe_unused]] int descriptor = -1;
    [[maybe_unused]] std::string unfinishedLine;
};

}  // namespace engine
