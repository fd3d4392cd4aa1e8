/*
 * Holds the fixtures and matchers of the service tests: a temporary folder, settings, a clock that
 * the test moves, and a server that starts on the first call to Server(). Device() and Guest()
 * call it too, so `settings` must be complete before any of the three. StoreTest adds the choice
 * of store, made in its constructor and so ahead of the server's start.
 */
#pragma once

#include <atomic>

#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Names.h"
#include "net/Accounts.h"
#include "net/Http.h"
#include "support/Await.h"
#include "support/server/HttpPlayer.h"
#include "support/server/LocalServer.h"
#include "support/server/Must.h"
#include "support/server/ThrowawayPostgres.h"

namespace test {

MATCHER(Succeeds, "") {
    if (!arg) *result_listener << arg.error().message;
    return arg.has_value();
}

// Takes a whole error code or any part of the message, so "404" also matches a message that merely
// contains it.
MATCHER_P(FailsWith, codeOrWords, "") {
    if (arg) return false;
    *result_listener << arg.error().code << ": " << arg.error().message;
    return arg.error().code == codeOrWords || arg.error().message.contains(codeOrWords);
}

/// A server on a clock that the test moves, started with whatever `settings` hold by then.
class ServiceTest : public testing::Test {
protected:
    ServiceTest() {
        settings.dataFolder = folder / "data";
        settings.siteFolder = folder / "site";
    }

    LocalServer& Server() {
        if (!server) server.emplace(settings, server::Environment{.clock = Clock()});
        return *server;
    }
    // The clock holds a pointer to the fixture, so no server may use it after the fixture is gone.
    // `now` is atomic because the server may read it while the test moves it.
    server::Clock Clock() {
        return [this] { return now.load(); };
    }
    // Reads and then stores in two steps, so only one thread at a time may move the clock.
    void Skip(base::Ticks time) { now = now.load() + time; }

    /// A device, as it is when the game starts.
    net::Accounts Device(const std::string& name) { return {Server().Url(), folder / name}; }

    net::Accounts Guest(const std::string& name) {
        net::Accounts device = Device(name);
        Must(Await(device.SignInAnonymously()));
        return device;
    }

    TemporaryFolder folder;
    server::Settings settings;
    std::optional<ThrowawayPostgres> postgres;

private:
    std::atomic<base::Ticks> now = base::SystemUtcNow();
    // Declared last and so destroyed first, while the clock, the database and the folder that it
    // uses are still there.
    std::optional<LocalServer> server;
};

enum class Store { Sqlite, Postgres };

/// The same on each store in turn, once `ON_BOTH_STORES` has named the suite.
class StoreTest : public ServiceTest, public testing::WithParamInterface<Store> {
protected:
    StoreTest() {
        if (GetParam() == Store::Postgres) settings.databaseUrl = postgres.emplace().Url();
    }
};

// The empty first argument leaves the suite's name without a prefix, and the function at the end
// names each run after its store instead of a number.
#define ON_BOTH_STORES(Suite)                                                          \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(Store::Sqlite, Store::Postgres), \
                             [](const auto& tested) { return std::string(base::EnumName(tested.param)); })

}  // namespace test
