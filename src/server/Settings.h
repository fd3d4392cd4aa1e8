#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

#include "base/Files.h"
#include "base/Result.h"

namespace server {

/// The machine's cores, up to a few: more would mostly wait for the one strand of the rooms.
int DefaultNetworkThreads();

/// How the server meets the network.
struct WebSettings {
    std::string listen = "127.0.0.1:7450";  // Port 0 takes any free one.
    std::filesystem::path certificate;
    std::filesystem::path privateKey;
    bool behindProxy = false;
    int workerThreads = 48;  // They mostly wait for the disk, and all that wait share one commit.
    int slowThreads = 4;
    int networkThreads = DefaultNetworkThreads();
    int mostConnections = 20'000;
    int mostConnectionsPerAddress = 64;
    int mostBodyBytes = 512 * 1024;
    std::chrono::milliseconds requestTime = std::chrono::seconds(15);
    std::chrono::milliseconds idleTime = std::chrono::seconds(60);
    std::chrono::milliseconds silenceTime = std::chrono::seconds(10);  // Of a live connection.
};

struct RateLimits {
    int passwordAttemptsPerMinute = 10;
    int newAccountsPerHour = 30;
    bool exemptLoopback = true;
};

/// A service whose identity tokens sign players in. It is off until it has a client id.
struct ProviderSettings {
    std::string clientId;
    std::string issuer;
    std::string keysUrl;
    std::string authorizeUrl;
};

using Providers = std::map<std::string, ProviderSettings, std::less<>>;

/// Google and Apple, each lacking only its client id.
Providers KnownProviders();

/// All that an operator can set. docs/operating.md describes each.
struct Settings {
    std::filesystem::path dataFolder;
    std::string databaseUrl;  // PostgreSQL, in place of the data folder.
    std::string nodeUrl;      // Where the other nodes on that database send players.
    std::filesystem::path siteFolder = base::ContentFolder() / "site";
    // The browser game, where the web build lays it out beside the program's own folder.
    std::filesystem::path playFolder = base::ContentFolder().parent_path() / "web" / "play";
    WebSettings web;
    RateLimits limits;
    Providers providers = KnownProviders();
};

/// The defaults, changed by a YAML file. Paths in it count from its folder.
base::Result<Settings> ReadSettings(const std::filesystem::path& file);

}  // namespace server
