/*
 * Serves reads on a pool of connections and sends writes through one thread. Write queues a
 * pointer to its statements and blocks on a future; WriteGroups takes all that has gathered, has
 * Commit run it as one transaction with one sync, and then answers the callers. Apply gives each
 * write a savepoint, so that a guard drops that write alone.
 */
#include "server/storage/SqliteDatabase.h"

#include "server/Log.h"

namespace server {
namespace {

// WAL lets readers go on during a write, and FULL syncs the log at commit, on which Write's
// promise rests. Foreign keys are off by default and set per connection; this is the one that
// writes. The cache of 65536 KiB and the log's limit both come to 64 MiB.
constexpr std::array WriterPragmas{
    "PRAGMA journal_mode = WAL",
    "PRAGMA synchronous = FULL",
    "PRAGMA foreign_keys = ON",
    "PRAGMA temp_store = MEMORY",
    "PRAGMA wal_autocheckpoint = 4000",
    "PRAGMA cache_size = -65536",
    "PRAGMA journal_size_limit = 67108864",
};

constexpr std::string_view RestoreAdvice = "restore the latest backup, as docs/operating.md says";

/// SQLite takes an empty file for a new store, which would leave every player a stranger.
base::Result<> NotEmpty(const std::filesystem::path& file) {
    std::error_code missing;
    const std::uintmax_t bytes = std::filesystem::file_size(file, missing);
    if (missing || bytes > 0) return {};
    return base::Fail("the store is empty; {}", RestoreAdvice);
}

/// A damaged file would answer some players and fail others for good, so it is refused whole.
base::Result<> Intact(SqliteConnection& connection) {
    const auto problems = connection.Run({"PRAGMA quick_check(1)"});
    if (problems && problems->size() == 1 && problems->front().Text(0) == "ok") return {};
    // What follows the last newline is reported. Without a newline, npos plus 1 is 0, so the whole
    // text is.
    const std::string problem = problems ? problems->front().Text(0) : problems.error().message;
    // A problem may begin with a line that names the schema; the last says what is wrong.
    return base::Fail("the store is damaged ({}); {}", problem.substr(problem.rfind('\n') + 1), RestoreAdvice);
}

}  // namespace

base::Result<std::unique_ptr<SqliteDatabase>> SqliteDatabase::Open(const std::filesystem::path& file) {
    // Comes before the opening, which creates a missing file, and that would look empty here.
    if (const auto filled = NotEmpty(file); !filled) return base::Fail(filled);
    auto writer = SqliteConnection::Open(file);
    if (!writer) return base::Fail(writer);
    if (const auto intact = Intact(*writer); !intact) return base::Fail(intact);

    using enum std::filesystem::perms;
    std::error_code ignored;  // Another user's file stays as its owner wants it.
    std::filesystem::permissions(file, owner_read | owner_write, ignored);

    for (const char* pragma : WriterPragmas) {
        if (const auto set = writer->Run({pragma}); !set) return base::Fail(set);
    }
    return std::make_unique<SqliteDatabase>(file, std::move(*writer));
}

// The thread starts at once, so what WriteGroups uses must be constructed before `writerThread`.
SqliteDatabase::SqliteDatabase(std::filesystem::path file, SqliteConnection writer)
    : file(std::move(file)),
      writer(std::move(writer)),
      writerThread([this](const std::stop_token& stop) { WriteGroups(stop); }) {}

base::Result<Rows> SqliteDatabase::Read(const Statement& query) {
    auto reader = TakeReader();
    if (!reader) return base::Fail(reader);
    auto rows = reader->Run(query);
    if (!rows) NoteDamage(*reader);
    const std::scoped_lock lock(readersMutex);
    idleReaders.push_back(std::move(*reader));
    return rows;
}

base::Result<Written> SqliteDatabase::Write(const std::vector<Statement>& statements) {
    std::unique_lock lock(pendingMutex);
    // The future is taken under the lock, since the writer may claim the queue once it is free.
    // The pointer stays valid because this call waits for its answer.
    auto outcome = pending.emplace_back(&statements).outcome.get_future();
    lock.unlock();
    writeCame.notify_one();
    return outcome.get();
}

base::Result<SqliteConnection> SqliteDatabase::TakeReader() {
    std::unique_lock lock(readersMutex);
    if (idleReaders.empty()) {
        lock.unlock();
        return SqliteConnection::Open(file);
    }
    SqliteConnection reader = std::move(idleReaders.back());
    idleReaders.pop_back();
    return reader;
}

void SqliteDatabase::WriteGroups(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(pendingMutex);
        // After a stop this still returns true while writes are queued, so they are answered
        // before the thread ends.
        if (!writeCame.wait(lock, stop, [this] { return !pending.empty(); })) return;
        std::vector<PendingWrite> group = std::exchange(pending, {});
        lock.unlock();

        const base::Result<> committed = Commit(group);
        // Must precede the ROLLBACK, which may overwrite the error.
        if (!committed) NoteDamage(writer);
        if (!committed) writer.Run({"ROLLBACK"});
        for (PendingWrite& write : group) {
            // A failure fails the whole group, even writes that had applied. Callers return once
            // answered, so their statements must not be touched after this.
            write.outcome.set_value(committed ? base::Result<Written>(write.written) : base::Fail(committed));
        }
    }
}

base::Result<> SqliteDatabase::Commit(std::vector<PendingWrite>& group) {
    // IMMEDIATE takes the write lock now, so any wait for another process happens here and not
    // midway.
    if (const auto begun = writer.Run({"BEGIN IMMEDIATE"}); !begun) return base::Fail(begun);
    for (PendingWrite& write : group) {
        const auto written = Apply(*write.statements);
        if (!written) return base::Fail(written);
        write.written = *written;
    }
    if (const auto ended = writer.Run({"COMMIT"}); !ended) return base::Fail(ended);
    return {};
}

base::Result<Written> SqliteDatabase::Apply(const std::vector<Statement>& statements) {
    Written written = Written::Done;
    auto step = writer.Run({"SAVEPOINT write"});
    for (const Statement& statement : statements) {
        if (step) step = writer.Run(statement);
        if (!step || !statement.guard || writer.Changed()) continue;
        written = Written::Dropped;
        // This undoes the write but leaves the savepoint, which RELEASE then removes. If two
        // writes of a group insert the same key under a guard with ON CONFLICT DO NOTHING, the
        // second is dropped and the first stays.
        step = writer.Run({"ROLLBACK TO write"});
        break;
    }
    if (step) step = writer.Run({"RELEASE write"});
    if (!step) return base::Fail(step);
    return written;
}

/// Damage that shows while the server runs would fail some players for good, so the health check tells of it.
void SqliteDatabase::NoteDamage(const SqliteConnection& connection) {
    // exchange returns the old value, so the damage is logged once, though readers and the writer
    // may all find it.
    if (!connection.FoundDamage() || damaged.exchange(true)) return;
    LogError(fmt::format("{}: the store is damaged; {}", file.string(), RestoreAdvice));
}

}  // namespace server
