#pragma once

#include "server/storage/Database.h"
#include "support/Folders.h"

namespace test {

/// The server's live services, and three players who send them anything.
class RelayFuzz {
public:
    RelayFuzz();

    /// Plays a run of turns, each a byte that picks the player and a counted message. Throws when the server sends what
    /// a client could not read, or sends to one that has gone. Returns the number of messages that it sent.
    int Play(std::string_view turns);

private:
    TemporaryFolder data;
    std::unique_ptr<server::Database> database;
};

}  // namespace test
