#pragma once

#include <memory>
#include <string>

#include "server/Environment.h"
#include "server/Settings.h"

namespace server {

class Database;
class Script;

/// The store that the settings name: their PostgreSQL database, or else the one in their data folder.
base::Result<std::unique_ptr<Database>> OpenStore(const Settings& settings);

/// The whole server, running on threads of its own for as long as it lives.
class Server {
public:
    static base::Result<std::unique_ptr<Server>> Start(const Settings& settings, Script script,
                                                       Environment environment = {});
    virtual ~Server() = default;

    /// "127.0.0.1:7450"
    virtual std::string Address() const = 0;
};

}  // namespace server
