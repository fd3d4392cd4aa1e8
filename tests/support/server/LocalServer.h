#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/Server.h"
#include "server/storage/Database.h"
#include "support/Folders.h"

namespace core {
struct SaveData;
}

namespace test {

/// A real server inside the test's process, on a free loopback port. Without a store in its settings it uses a
/// temporary one. What it cannot do, it throws.
class LocalServer {
public:
    explicit LocalServer(server::Settings settings = {}, server::Environment environment = {});

    /// "http://127.0.0.1:40123", the same after a restart.
    std::string Url() const;
    const std::filesystem::path& DataFolder() const { return settings.dataFolder; }
    std::unique_ptr<server::Database> OpenStore() const;

    void Stop();
    /// Starts again on the same data and port.
    void Restart();

    /// The record of a player who has a character, as the server keeps it.
    core::SaveData Record(const std::string& playerId) const;
    /// Changes the record of a player who has a character, behind the game's back.
    void ChangeRecord(const std::string& playerId, const std::function<void(core::SaveData&)>& change) const;

private:
    TemporaryFolder temporaryData;
    server::Settings settings;
    server::Environment environment;
    std::unique_ptr<server::Server> running;
};

}  // namespace test
