/*
 * Shares a pool of connections among threads and runs writes as serializable transactions.
 * WithConnection takes a slot, has TakeConnection find or open a connection, and puts it back if
 * it is still alive. Transact makes one attempt at a write; TransactInTurn repeats it when another
 * transaction came between.
 */
#include "server/storage/PostgresDatabase.h"

#include <thread>

#include "server/RandomId.h"

namespace server {
namespace {

constexpr int MostConnections = 20;
constexpr int MostTries = 30;
constexpr int PauseStepMicroseconds = 1000;

// They last for the session, so a connection needs them once, when it opens.
constexpr std::array SessionSettings{
    "SET synchronous_commit = on",
    // A node that freezes in a write must not keep that player's rows from the others.
    "SET idle_in_transaction_session_timeout = '10s'",
};

base::Result<Written> Transact(PostgresConnection& connection, const std::vector<Statement>& statements) {
    if (const auto begun = connection.Run({"BEGIN ISOLATION LEVEL SERIALIZABLE"}); !begun) return base::Fail(begun);
    for (const Statement& statement : statements) {
        // An error leaves the transaction open, for TransactInTurn to roll back.
        if (const auto ran = connection.Run(statement); !ran) return base::Fail(ran);
        if (!statement.guard || connection.Changed()) continue;
        return base::IfOk(connection.Run({"ROLLBACK"}), [](const Rows&) { return Written::Dropped; });
    }
    return base::IfOk(connection.Run({"COMMIT"}), [](const Rows&) { return Written::Done; });
}

base::Result<Written> TransactInTurn(PostgresConnection& connection, const std::vector<Statement>& statements) {
    for (int tries = 1;; ++tries) {
        auto written = Transact(connection, statements);
        if (written) return written;
        // Read before the ROLLBACK, whose own result resets the flag. The rollback also runs on
        // giving up, so that the connection does not go back with a transaction open.
        const bool again = connection.Overtaken() && tries < MostTries;
        connection.Run({"ROLLBACK"});
        if (!again) return written;
        // The random pause spreads out writers that collided: under 1 ms after the first try,
        // under 29 ms after the 29th, and the 30th is the last.
        std::this_thread::sleep_for(std::chrono::microseconds(RandomSeed() % (tries * PauseStepMicroseconds)));
    }
}

/// A database that was restarted has said goodbye on each idle connection, and only the second read finds the end.
bool StillOpen(PostgresConnection& connection) {
    return connection.TakeNotifications() && connection.TakeNotifications();
}

}  // namespace

template <class T>
base::Result<T> PostgresDatabase::WithConnection(const std::function<base::Result<T>(PostgresConnection&)>& use) {
    std::unique_lock lock(mutex);
    returned.wait(lock, [this] { return lent < MostConnections; });
    // The slot is taken before the connection is, so at most 20 are in use. The mutex is free
    // while the database answers.
    ++lent;
    lock.unlock();

    auto connection = TakeConnection();
    base::Result<T> outcome = connection ? use(*connection) : base::Fail(connection);

    lock.lock();
    // A lost connection is closed instead of kept, but its slot is freed all the same.
    if (connection && connection->Alive()) idle.push_back(std::move(*connection));
    --lent;
    returned.notify_one();
    return outcome;
}

base::Result<Rows> PostgresDatabase::Read(const Statement& query) {
    return WithConnection<Rows>([&](PostgresConnection& connection) { return connection.Run(query); });
}

base::Result<Written> PostgresDatabase::Write(const std::vector<Statement>& statements) {
    return WithConnection<Written>(
        [&](PostgresConnection& connection) { return TransactInTurn(connection, statements); });
}

base::Result<PostgresConnection> PostgresDatabase::TakeConnection() {
    while (true) {
        std::unique_lock lock(mutex);
        if (idle.empty()) break;
        PostgresConnection kept = std::move(idle.back());
        idle.pop_back();
        lock.unlock();
        if (StillOpen(kept)) return kept;
    }
    auto fresh = PostgresConnection::Open(url);
    if (!fresh) return fresh;
    for (const char* setting : SessionSettings) {
        if (const auto set = fresh->Run({setting}); !set) return base::Fail(set);
    }
    return fresh;
}

}  // namespace server
