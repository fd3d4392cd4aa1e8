/*
 * Opens one of the two stores and brings its tables up to date before handing it out. Both
 * functions chain their steps, so a failure skips the rest and its message reaches the caller with
 * a prefix.
 */
#include "server/storage/Database.h"

#include "server/storage/Migrations.h"
#include "server/storage/PostgresDatabase.h"
#include "server/storage/SqliteDatabase.h"

namespace server {

std::filesystem::path DatabaseFile(const std::filesystem::path& dataFolder) {
    return dataFolder / "tirvast.db";
}

base::Result<std::unique_ptr<Database>> OpenDatabase(const std::filesystem::path& dataFolder) {
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    if (error) return base::Fail("{}: {}", dataFolder.string(), error.message());

    const std::filesystem::path file = DatabaseFile(dataFolder);
    auto database = SqliteDatabase::Open(file);
    const auto ready = database ? Migrate(**database) : base::Fail(database);
    if (!ready) return base::Fail("{}: {}", file.string(), ready.error().message);
    return std::move(*database);
}

base::Result<std::unique_ptr<Database>> ConnectDatabase(const std::string& url) {
    auto database = std::make_unique<PostgresDatabase>(url);
    // Nodes that start together take turns, since PostgreSQL lets two race to make one table.
    auto turn = PostgresConnection::Open(url);
    // The lock belongs to this session, apart from the connections that Migrate uses, and ends
    // when `turn` closes on return. A node that comes second waits here, then finds the migrations
    // done.
    const auto locked = turn ? turn->Run({"SELECT pg_advisory_lock(0)"}) : base::Fail(turn);
    const auto ready = locked ? Migrate(*database) : base::Fail(locked);
    if (!ready) return base::Fail("The database: {}", ready.error().message);
    return database;
}

}  // namespace server
