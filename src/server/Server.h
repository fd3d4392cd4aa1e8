#pragma once

#include <memory>
#include <string>

#include "server/Environment.h"
#include "server/Settings.h"

namespace server {

class Script;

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
