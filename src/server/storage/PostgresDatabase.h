#pragma once

#include <condition_variable>
#include <mutex>

#include "server/storage/PostgresConnection.h"

namespace server {

/// The store in a PostgreSQL database, which several nodes may share. Writes run side by side as serializable
/// transactions, so they come out as if they had taken turns, as they do in SQLite.
class PostgresDatabase final : public Database {
public:
    explicit PostgresDatabase(std::string url) : url(std::move(url)) {}

    base::Result<Rows> Read(const Statement& query) override;
    base::Result<Written> Write(const std::vector<Statement>& statements) override;

private:
    /// Lends a connection to `use`, waiting for one while all are lent.
    template <class T>
    base::Result<T> WithConnection(const std::function<base::Result<T>(PostgresConnection&)>& use);
    base::Result<PostgresConnection> TakeConnection();

    const std::string url;
    std::mutex mutex;
    std::condition_variable returned;
    std::vector<PostgresConnection> idle;
    int lent = 0;
};

}  // namespace server
