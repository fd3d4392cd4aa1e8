/*
 * Runs statements over one SQLite connection and turns the results into Rows. Run takes a prepared
 * statement from the map, binds the values, steps through the rows and resets it for the next use.
 * Errors are read from the connection, where a later call may overwrite them, so Failure and
 * FoundDamage must come directly after the call that failed.
 */
#include "server/storage/SqliteConnection.h"

#include <sqlite3.h>

namespace server {
namespace {

constexpr int BusyMilliseconds = 10'000;

void Bind(sqlite3_stmt* statement, const std::vector<SqlValue>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        // To SQLite "$2" is a name, whose place depends on where it first appears.
        const int place = sqlite3_bind_parameter_index(statement, fmt::format("${}", i + 1).c_str());
        if (const auto* text = std::get_if<std::string>(&values[i])) {
            // SQLITE_STATIC makes no copy, so the values must live until Run has finished
            // stepping.
            sqlite3_bind_text64(statement, place, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
        } else {
            sqlite3_bind_int64(statement, place, std::get<std::int64_t>(values[i]));
        }
    }
}

SqlValue ReadColumn(sqlite3_stmt* statement, int column) {
    // The type is that of the value, so a NULL in a BIGINT column comes back as an empty text.
    if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) return sqlite3_column_int64(statement, column);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : "";
}

Row ReadRow(sqlite3_stmt* statement) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        row.values.push_back(ReadColumn(statement, column));
    }
    return row;
}

}  // namespace

base::Result<SqliteConnection> SqliteConnection::Open(const std::filesystem::path& file) {
    sqlite3* handle = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int status = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
    SqliteConnection opened;
    // Taken even on failure, since the handle carries the error message and still has to be
    // closed.
    opened.connection.reset(handle);
    if (status != SQLITE_OK) return opened.Failure();
    sqlite3_busy_timeout(handle, BusyMilliseconds);
    return opened;
}

base::Result<Rows> SqliteConnection::Run(const Statement& statement) {
    sqlite3_stmt* const running = Prepare(statement.sql);
    if (!running) return Failure();
    Bind(running, statement.values);
    Rows rows;
    while (sqlite3_step(running) == SQLITE_ROW) rows.push_back(ReadRow(running));
    // The reset returns the error that ended the stepping, if any. It also ends the read that a
    // kept statement would otherwise hold open.
    const int status = sqlite3_reset(running);
    if (status != SQLITE_OK) return Failure();
    return rows;
}

bool SqliteConnection::Changed() const {
    return sqlite3_changes(connection.get()) > 0;
}

bool SqliteConnection::FoundDamage() const {
    const int status = sqlite3_errcode(connection.get());
    return status == SQLITE_CORRUPT || status == SQLITE_NOTADB;
}

sqlite3_stmt* SqliteConnection::Prepare(std::string_view sql) {
    auto& kept = prepared[sql];
    // A text that failed leaves a null here, so the next call tries it again.
    if (!kept) {
        sqlite3_stmt* fresh = nullptr;
        sqlite3_prepare_v2(connection.get(), sql.data(), static_cast<int>(sql.size()), &fresh, nullptr);
        kept.reset(fresh);
    }
    return kept.get();
}

std::unexpected<base::Error> SqliteConnection::Failure() const {
    return base::Fail("{}", sqlite3_errmsg(connection.get()));
}

void SqliteConnection::Release::operator()(sqlite3* connection) const {
    // SQLite puts off the closing until the last statement is finalized, so the order in which
    // they go does not matter.
    sqlite3_close_v2(connection);
}

void SqliteConnection::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

}  // namespace server
