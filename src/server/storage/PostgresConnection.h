#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "server/storage/Database.h"

struct pg_conn;
struct pg_result;

namespace server {

/// One connection to PostgreSQL and its prepared statements, for one thread at a time.
class PostgresConnection {
public:
    static base::Result<PostgresConnection> Open(const std::string& url);

    base::Result<Rows> Run(const Statement& statement);

    /// Whether the last statement changed a row.
    bool Changed() const { return changed; }
    /// Whether the last statement failed only because another transaction came between.
    bool Overtaken() const { return overtaken; }
    /// False once the connection is known to be lost.
    bool Alive() const;

    /// The payloads that LISTEN has brought since the last call. It never waits.
    base::Result<std::vector<std::string>> TakeNotifications();
    /// Readable when there may be more of them.
    int Socket() const;

private:
    struct Release {
        void operator()(pg_conn* connection) const;
        void operator()(pg_result* result) const;
    };
    using Outcome = std::unique_ptr<pg_result, Release>;

    base::Result<std::string> Prepare(const Statement& statement);
    base::Result<Outcome> Check(pg_result* result);
    std::unexpected<base::Error> Failure() const;

    std::unique_ptr<pg_conn, Release> connection;
    std::unordered_map<std::string_view, std::string> preparedNames;
    bool changed = false;
    bool overtaken = false;
};

}  // namespace server
