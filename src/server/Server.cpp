/*
 * Builds the server from its settings and ties its parts together. Server::Start refuses settings
 * that lack a needed node address, opens the store, constructs Services around it and then has it
 * listen; a failure at any of these steps ends the start with an error. Listen fills the router,
 * starts the web server and joins the cluster last. Whether a database address is set decides both
 * the store and the kind of cluster.
 */
#include "server/Server.h"

#include "net/Protocol.h"
#include "server/accounts/AccountApi.h"
#include "server/accounts/StorageApi.h"
#include "server/live/LiveApi.h"
#include "server/nodes/LoneNode.h"
#include "server/nodes/PostgresCluster.h"
#include "server/players/ScriptApi.h"
#include "server/web/FileLimit.h"
#include "server/web/HttpServer.h"
#include "server/web/StaticFiles.h"

namespace server {
namespace {

std::unique_ptr<Cluster> ClusterFor(const Settings& settings) {
    if (settings.databaseUrl.empty()) return std::make_unique<LoneNode>();
    return std::make_unique<PostgresCluster>(settings.databaseUrl);
}

/// Only a node that nothing but its own machine can reach knows its address by itself.
bool NeedsNodeUrl(const Settings& settings) {
    const WebSettings& web = settings.web;
    // Without a proxy or a certificate the node counts as local. A database and a certificate but
    // no nodeUrl make the answer true, and Start then fails before it opens the store.
    const bool local = !web.behindProxy && web.certificate.empty();
    return !settings.databaseUrl.empty() && settings.nodeUrl.empty() && !local;
}

class Services final : public Server {
public:
    // web is set later, by Listen; the callback looks it up when it runs, and posts the work for
    // liveApi instead of calling it directly.
    Services(std::unique_ptr<Database> store, const Settings& settings, Script script, const Environment& environment)
        : database(std::move(store)),
          cluster(ClusterFor(settings)),
          accounts(*database, environment.clock),
          accountApi(accounts, settings, environment.clock),
          scriptApi(
              *database, std::move(script), environment,
              [this](const std::string& playerId) { web->Post([this, playerId] { liveApi.TakenOver(playerId); }); }),
          liveApi(*database, *cluster, environment.clock) {}
    // Runs before any member is destroyed, while the web server whose Post the cluster was given
    // still exists. It also runs when Listen failed, perhaps before any Join.
    ~Services() override { cluster->Leave(); }

    base::Result<> Listen(const Settings& settings) {
        Router router(StaticFiles({.folder = settings.siteFolder, .securityPolicy = SitePolicy}));
        router.Folder(
            net::Routes::Play,
            StaticFiles({.folder = settings.playFolder, .under = net::Routes::Play, .securityPolicy = GamePagePolicy}));
        router.Get(net::Routes::Health, [this](const Request&) { return Health(); });
        accountApi.AddRoutes(router);
        AddStorageRoutes(router, accounts, *database);
        scriptApi.AddRoutes(router, accounts);
        LiveApi::AddRoute(router, accounts);

        // The routes must all be in place by here, since the router is moved into the web server.
        const auto held = HeldToFileLimit(settings.web);
        auto started = held ? HttpServer::Start(*held, std::move(router), &liveApi) : base::Fail(held);
        if (!started) return base::Fail(started);
        web = std::move(*started);
        return cluster->Join(settings.nodeUrl.empty() ? "http://" + Address() : settings.nodeUrl, liveApi,
                             std::bind_front(&HttpServer::Post, web.get()));
    }

    std::string Address() const override { return web->Address(); }

private:
    base::Result<Response> Health() const {
        if (!cluster->Joined()) return Refuse(net::ErrorCodes::Unavailable, "The node is cut off from the others");
        if (database->Damaged()) return Refuse(net::ErrorCodes::Unavailable, "The store is damaged");
        // A small read shows that the store answers, which the two checks above do not.
        return base::IfOk(database->Read({"SELECT number FROM migrations"}),
                          [](const Rows&) { return Acknowledgement(); });
    }

    // Built in this order, since the parts below are given references to those above.
    std::unique_ptr<Database> database;
    std::unique_ptr<Cluster> cluster;
    AccountStore accounts;
    AccountApi accountApi;
    ScriptApi scriptApi;
    LiveApi liveApi;
    std::unique_ptr<HttpServer> web;  // Last, so that it ends before what its handlers use.
};

}  // namespace

base::Result<std::unique_ptr<Database>> OpenStore(const Settings& settings) {
    return settings.databaseUrl.empty() ? OpenDatabase(settings.dataFolder) : ConnectDatabase(settings.databaseUrl);
}

base::Result<std::unique_ptr<Server>> Server::Start(const Settings& settings, Script script, Environment environment) {
    if (NeedsNodeUrl(settings)) return base::Fail("A public node needs a \"nodeUrl\", at which players reach it alone");
    auto database = OpenStore(settings);
    if (!database) return base::Fail(database);
    auto services = std::make_unique<Services>(std::move(*database), settings, std::move(script), environment);
    if (const auto listening = services->Listen(settings); !listening) return base::Fail(listening);
    return services;
}

}  // namespace server
