#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/Result.h"

namespace server {

using SqlValue = std::variant<std::int64_t, std::string>;

/// Plain SQL, with $1, $2... for its values. The text is a literal, since a store keeps it prepared.
struct Statement {
    std::string_view sql;
    std::vector<SqlValue> values = {};
    bool guard = false;  // When it changes no row, the whole write is dropped.
};

inline Statement Guard(Statement statement) {
    statement.guard = true;
    return statement;
}

/// One row of an answer.
struct Row {
    std::int64_t Integer(std::size_t column) const { return std::get<std::int64_t>(values.at(column)); }
    const std::string& Text(std::size_t column) const { return std::get<std::string>(values.at(column)); }

    std::vector<SqlValue> values;
};

using Rows = std::vector<Row>;

enum class Written { Done, Dropped };

/// Where the server keeps everything. Any thread may call, and waits for its answer. Nothing is locked between a
/// read and a write, so that several processes can share one store: a write guards what it relies on.
class Database {
public:
    virtual ~Database() = default;

    /// Sees only writes that are durable.
    virtual base::Result<Rows> Read(const Statement& query) = 0;

    /// Runs all of the statements or none, and returns once they would survive a power cut.
    virtual base::Result<Written> Write(const std::vector<Statement>& statements) = 0;

    /// Whether the store has come upon damage since it opened, which only restoring a backup mends.
    virtual bool Damaged() const { return false; }
};

/// The file in a data folder that holds the store.
std::filesystem::path DatabaseFile(const std::filesystem::path& dataFolder);

/// Opens the folder's store, making it or bringing its tables up to date as needed.
base::Result<std::unique_ptr<Database>> OpenDatabase(const std::filesystem::path& dataFolder);

/// The same for a PostgreSQL database, such as "postgresql://user@host/name", which must exist.
base::Result<std::unique_ptr<Database>> ConnectDatabase(const std::string& url);

}  // namespace server
