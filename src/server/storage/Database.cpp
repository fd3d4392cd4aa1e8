#include "server/storage/Database.h"

#include "server/storage/Migrations.h"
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

}  // namespace server
