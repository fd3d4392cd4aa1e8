#include "server/Server.h"

#include "net/Protocol.h"
#include "server/accounts/AccountApi.h"
#include "server/accounts/StorageApi.h"
#include "server/live/LiveApi.h"
#include "server/players/ScriptApi.h"
#include "server/web/HttpServer.h"
#include "server/web/StaticFiles.h"

namespace server {
namespace {

class Services final : public Server {
public:
    Services(std::unique_ptr<Database> store, const Settings& settings, Script script, const Environment& environment)
        : database(std::move(store)),
          accounts(*database, environment.clock),
          accountApi(accounts, settings, environment.clock),
          scriptApi(*database, std::move(script), environment),
          liveApi(*database, environment.clock) {}

    base::Result<> Listen(const Settings& settings) {
        Router router(StaticFiles(settings.siteFolder));
        router.Get(net::Routes::Health, [this](const Request&) { return Health(); });
        accountApi.AddRoutes(router);
        AddStorageRoutes(router, accounts, *database);
        scriptApi.AddRoutes(router, accounts);
        LiveApi::AddRoute(router, accounts);

        auto started = HttpServer::Start(settings.web, std::move(router), &liveApi);
        if (!started) return base::Fail(started);
        web = std::move(*started);
        return {};
    }

    std::string Address() const override { return web->Address(); }

private:
    base::Result<Response> Health() const {
        return base::IfOk(database->Read({"SELECT number FROM migrations"}),
                          [](const Rows&) { return Acknowledgement(); });
    }

    std::unique_ptr<Database> database;
    AccountStore accounts;
    AccountApi accountApi;
    ScriptApi scriptApi;
    LiveApi liveApi;
    std::unique_ptr<HttpServer> web;  // Last, so that it ends before what its handlers use.
};

}  // namespace

base::Result<std::unique_ptr<Server>> Server::Start(const Settings& settings, Script script, Environment environment) {
    auto database = OpenDatabase(settings.dataFolder);
    if (!database) return base::Fail(database);
    auto services = std::make_unique<Services>(std::move(*database), settings, std::move(script), environment);
    if (const auto listening = services->Listen(settings); !listening) return base::Fail(listening);
    return services;
}

}  // namespace server
