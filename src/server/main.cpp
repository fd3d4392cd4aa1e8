/*
 * Reads the command line and runs one of three commands: serving the game, granting gems or
 * listing reports. The options are parsed into one `Options`, and the chosen command runs as a
 * callback within the parse and leaves its result in `outcome`, which becomes the exit code.
 * Serving holds the main thread until a stop signal, while the other two open the store, do their
 * work and return.
 */
#include <csignal>

#include <CLI/CLI.hpp>

#include "server/Log.h"
#include "server/Server.h"
#include "server/accounts/AccountStore.h"
#include "server/players/Grants.h"
#include "server/players/Reports.h"
#include "server/progression/Script.h"
#include "server/web/FileLimit.h"

namespace server {
namespace {

// Shared by all commands, each of which reads only its own part. The defaults hold for what is not
// given.
struct Options {
    std::string data;
    std::string database;
    std::string config;
    std::string listen;
    std::string player;
    int gems = 0;
    int count = 100;
};

/// Before any thread starts, so that all inherit it and only `sigwait` hears a stop.
sigset_t PrepareProcess() {
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    // A blocked signal stays pending, so a stop that comes while the server is still starting is
    // not lost but ends the `sigwait` at once.
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    // With these two ignored, writing to a closed connection or past the file size limit fails
    // with an error at the call instead of killing the process.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    RaiseFileLimit();
    return stops;
}

base::Result<> Serve(const Options& options) {
    const sigset_t stops = PrepareProcess();
    auto settings = options.config.empty() ? Settings() : ReadSettings(options.config);
    if (!settings) return base::Fail(settings);
    settings->dataFolder = options.data;
    settings->databaseUrl = options.database;
    // Comes after the settings file is read, so that the command line wins over it.
    if (!options.listen.empty()) settings->web.listen = options.listen;

    const auto server =
        base::IfOk(Script::Load(), [&](Script script) { return Server::Start(*settings, std::move(script)); });
    if (!server) return base::Fail(server);
    fmt::print("Listening on {}://{}\n", settings->web.certificate.empty() ? "http" : "https", (*server)->Address());
    // Output to a pipe or a file is buffered in full, and whoever waits there for the address
    // would not see it until the server ends.
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stops, &signal);
    LogInfo("Stopping");
    return {};
}

/// A mistyped folder must not become a new, empty store.
base::Result<std::unique_ptr<Database>> OpenExisting(const Options& options) {
    // With both given, the database is used and the folder is not looked at.
    if (!options.database.empty()) return ConnectDatabase(options.database);
    std::error_code ignored;
    // A folder that cannot be examined counts as one without data, since `exists` then gives
    // false.
    if (!exists(DatabaseFile(options.data), ignored)) return base::Fail("{} holds no server data", options.data);
    return OpenDatabase(options.data);
}

base::Result<> Grant(const Options& options) {
    const auto database = OpenExisting(options);
    if (!database) return base::Fail(database);
    const auto playerId = AccountStore(**database, base::SystemUtcNow).Find(options.player);
    if (!playerId) return base::Fail(playerId);
    // An empty id is a search that went well and found nobody, unlike the error above.
    if (playerId->empty()) return base::Fail("No player has the id or user name \"{}\"", options.player);
    const auto given = Grants::Give(**database, *playerId, options.gems, base::SystemUtcNow());
    if (given) fmt::print("{} gems wait for the next sign-in of {}\n", options.gems, *playerId);
    return given;
}

base::Result<> ListReports(const Options& options) {
    // The lambda owns the database, so the store is let go before the lines are printed.
    const auto lines =
        base::IfOk(OpenExisting(options), [&](auto database) { return Reports::Latest(*database, options.count); });
    if (!lines) return base::Fail(lines);
    for (const std::string& line : *lines) fmt::print("{}\n", line);
    return {};
}

}  // namespace
}  // namespace server

int main(int argc, char** argv) {
    using namespace server;
    Options options;
    base::Result<> outcome;
    CLI::App app("The server of Tirvast");
    app.require_subcommand(1);
    const auto command = [&](const char* name, const char* purpose, auto run) {
        // `run` is copied because the callback outlives this call of `command`, while `options`
        // and `outcome` belong to `main` and last through the parse.
        CLI::App* added = app.add_subcommand(name, purpose)->callback([&, run] { outcome = run(options); });
        CLI::App* store = added->add_option_group("Store")->require_option(1, 2);
        store->add_option("--data", options.data, "The folder that holds the store");
        store->add_option("--database", options.database, "postgresql://USER@HOST/NAME, used instead of that folder");
        return added;
    };

    CLI::App* serve = command("serve", "Serves the game until SIGTERM", Serve);
    serve->add_option("--listen", options.listen, "Address and port; 127.0.0.1:7450 unless the settings say");
    serve->add_option("--config", options.config, "A YAML file of settings");
    CLI::App* grant = command("grant", "Gives a player gems at their next sign-in", Grant);
    grant->add_option("--player", options.player, "A player id or user name")->required();
    grant->add_option("--gems", options.gems, "How many")->required()->check(CLI::Range(1, Grants::MostGems));
    command("reports", "Prints the latest player reports", ListReports)
        ->add_option("--count", options.count, "How many")
        ->check(CLI::PositiveNumber);

    // Returns from `main` by itself on a wrong command line and after printing help, so the lines
    // below see only the outcome of a command that ran.
    CLI11_PARSE(app, argc, argv);
    if (!outcome) fmt::print(stderr, "tirvast-server: {}\n", outcome.error().message);
    return outcome ? EXIT_SUCCESS : EXIT_FAILURE;
}
