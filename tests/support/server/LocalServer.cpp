/*
 * Runs the real server within the test and lets the test reach its store directly. Settings are
 * kept here between runs, so Stop and Restart come back to the same data and address. Record and
 * ChangeRecord open a store of their own and do not go through the running server.
 */
#include "support/server/LocalServer.h"

#include "base/JsonRecord.h"
#include "server/players/Rankings.h"
#include "server/players/Records.h"
#include "server/progression/PlayerState.h"
#include "server/progression/Script.h"
#include "support/server/Must.h"

namespace test {

LocalServer::LocalServer(server::Settings wanted, server::Environment environment)
    : settings(std::move(wanted)), environment(std::move(environment)) {
    if (settings.dataFolder.empty()) settings.dataFolder = temporaryData.Path();
    // Port 0 lets the system choose a free one at the first start.
    settings.web.listen = "127.0.0.1:0";
    settings.web.workerThreads = 4;
    settings.web.slowThreads = 2;
    Restart();
}

std::string LocalServer::Url() const {
    return fmt::format("{}://{}", settings.web.certificate.empty() ? "http" : "https", settings.web.listen);
}

std::unique_ptr<server::Database> LocalServer::OpenStore() const {
    return Must(server::OpenStore(settings));
}

void LocalServer::Stop() {
    running.reset();
}

void LocalServer::Restart() {
    // The old server must let go of the port before the new one can listen on it.
    Stop();
    running = Must(server::Server::Start(settings, Must(server::Script::Load()), environment));
    // Replaces port 0 with the one chosen, which later restarts and Url then use, even while the
    // server is stopped.
    settings.web.listen = running->Address();
}

core::SaveData LocalServer::Record(const std::string& playerId) const {
    const server::Records::Stored stored = Must(server::Records::Read(*OpenStore(), playerId));
    return Must(base::FromJsonText<server::PlayerState>(stored.state)).save.value();
}

void LocalServer::ChangeRecord(const std::string& playerId, const std::function<void(core::SaveData&)>& change) const {
    using namespace server;
    const auto database = OpenStore();
    std::vector<Statement> statements;
    // The write names the revision that was read. If it is dropped, the record is read afresh and
    // changed again, so the change may run more than once and must not count on running once. The
    // ranking goes in the same write, to agree with the record.
    do {
        const Records::Stored stored = Must(Records::Read(*database, playerId));
        auto state = Must(base::FromJsonText<PlayerState>(stored.state));
        change(state.save.value());
        statements = Rankings::Place(playerId, Standing::Of(*state.save));
        statements.push_back(Records::Replace(playerId, stored.revision, base::ToJsonText(state)));
    } while (Must(database->Write(statements)) == Written::Dropped);
}

}  // namespace test
