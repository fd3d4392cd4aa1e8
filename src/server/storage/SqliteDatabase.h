#pragma once

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "server/storage/Database.h"
#include "server/storage/SqliteConnection.h"

namespace server {

/// The store in one SQLite file. Reads run side by side; one thread writes, and all the writes that came while it
/// waited for the disk share its next commit.
class SqliteDatabase final : public Database {
public:
    static base::Result<std::unique_ptr<SqliteDatabase>> Open(const std::filesystem::path& file);
    SqliteDatabase(std::filesystem::path file, SqliteConnection writer);

    base::Result<Rows> Read(const Statement& query) override;
    base::Result<Written> Write(const std::vector<Statement>& statements) override;
    bool Damaged() const override { return damaged; }

private:
    struct PendingWrite {
        const std::vector<Statement>* statements;
        std::promise<base::Result<Written>> outcome;
        Written written = Written::Done;
    };

    base::Result<SqliteConnection> TakeReader();
    void WriteGroups(const std::stop_token& stop);
    base::Result<> Commit(std::vector<PendingWrite>& group);
    base::Result<Written> Apply(const std::vector<Statement>& statements);
    void NoteDamage(const SqliteConnection& connection);

    const std::filesystem::path file;
    SqliteConnection writer;
    std::atomic<bool> damaged = false;

    std::mutex readersMutex;
    std::vector<SqliteConnection> idleReaders;

    std::mutex pendingMutex;
    std::condition_variable_any writeCame;
    std::vector<PendingWrite> pending;
    std::jthread writerThread;
};

}  // namespace server
