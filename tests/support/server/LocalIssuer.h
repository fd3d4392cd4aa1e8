#pragma once

#include <memory>
#include <string>

#include "server/Clock.h"
#include "server/Settings.h"
#include "server/web/HttpServer.h"

namespace test {

/// Stands where Google and Apple would: it publishes a key, signs identity tokens, and has an authorisation page that
/// signs `BrowserSubject` in without a question.
class LocalIssuer {
public:
    static constexpr const char* ClientId = "tirvast-tests";
    static constexpr const char* BrowserSubject = "person-at-the-browser";

    /// What a token says where it is not to be a good one.
    struct Flaws {
        std::string issuer;
        std::string audience;
        std::string keyId;
    };

    explicit LocalIssuer(server::Clock clock = base::SystemUtcNow);

    /// Settings under which a server trusts it as both providers.
    server::Providers Providers() const;

    /// Good for an hour.
    std::string TokenFor(const std::string& subject, const Flaws& flaws = {}) const;

private:
    std::string Url() const { return "http://" + web->Address(); }

    const server::Clock clock;
    std::string privateKey;
    std::unique_ptr<server::HttpServer> web;
};

}  // namespace test
