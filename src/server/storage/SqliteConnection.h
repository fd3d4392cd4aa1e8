#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "server/storage/Database.h"

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// One connection to an SQLite file and its prepared statements, for one thread at a time.
class SqliteConnection {
public:
    static base::Result<SqliteConnection> Open(const std::filesystem::path& file);

    base::Result<Rows> Run(const Statement& statement);

    /// Whether the last INSERT, UPDATE or DELETE changed a row.
    bool Changed() const;

    /// Whether the last failure came from a damaged file.
    bool FoundDamage() const;

private:
    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepare(std::string_view sql);
    std::unexpected<base::Error> Failure() const;

    std::unique_ptr<sqlite3, Release> connection;
    std::unordered_map<std::string_view, std::unique_ptr<sqlite3_stmt, Release>> prepared;
};

}  // namespace server
