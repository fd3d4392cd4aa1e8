#pragma once

#include <string>

#include "base/Json.h"

namespace test {

/// A new guest who speaks to a server over HTTP, without the game, and waits for each answer.
struct HttpPlayer {
    explicit HttpPlayer(std::string site);
    /// One who has signed in already, by another way.
    HttpPlayer(std::string site, std::string id, std::string token)
        : site(std::move(site)), id(std::move(id)), token(std::move(token)) {}

    /// Calls the script. An answer that is not 2xx is an error.
    base::Result<base::Json> TryCall(const std::string& action, base::Json payload, std::int64_t batchId = 0) const;

    /// The same, but throws the error.
    base::Json Call(const std::string& action, base::Json payload = base::Json::object(),
                    std::int64_t batchId = 0) const;

    /// Signs in to the script and makes a character, as batch 1.
    void CreateCharacter(const std::string& name) const;

    std::string site;
    std::string id;
    std::string token;
    std::string session = std::string(32, 'a');
};

}  // namespace test
