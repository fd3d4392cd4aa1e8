/*
 * Runs statements over one libpq connection and turns the results into Rows. Run prepares a text
 * the first time it sees it, sends the values, and passes the raw result through Check, which
 * takes ownership and sets the flag behind Overtaken. TakeNotifications and Socket let a caller
 * follow LISTEN without sending a query.
 */
#include "server/storage/PostgresConnection.h"

#include <libpq-fe.h>

namespace server {
namespace {

constexpr Oid BigintType = 20, IntegerType = 23, TextType = 25;
constexpr int TextFormat = 0, BinaryFormat = 1;
constexpr std::string_view SerializationFailure = "40001", Deadlock = "40P01";

/// The address comes last, and so may change any of them. They notice a vanished database within ten seconds.
constexpr std::pair<const char*, const char*> Defaults[]{
    {"application_name", "tirvast-server"},
    {"client_encoding", "UTF8"},
    {"connect_timeout", "5"},
    {"keepalives_idle", "5"},
    {"keepalives_interval", "1"},
    {"tcp_user_timeout", "10000"},
};

/// A statement's values as libpq takes them. A text goes with its length, so that a NUL in it is an error rather than
/// its end.
struct Parameters {
    explicit Parameters(const std::vector<SqlValue>& values) {
        // Without this a growing vector would move its strings. A short string keeps its
        // characters inside itself, so the pointers in `bytes` would dangle.
        digits.reserve(values.size());
        for (const SqlValue& value : values) {
            const auto* text = std::get_if<std::string>(&value);
            // libpq heeds a length for binary values alone; the digits end at their NUL.
            formats.push_back(text ? BinaryFormat : TextFormat);
            if (!text) text = &digits.emplace_back(std::to_string(std::get<std::int64_t>(value)));
            bytes.push_back(text->c_str());
            lengths.push_back(static_cast<int>(text->size()));
        }
    }

    std::vector<std::string> digits;
    std::vector<const char*> bytes;
    std::vector<int> lengths;
    std::vector<int> formats;
};

SqlValue ReadColumn(const PGresult* result, int row, int column) {
    const char* text = PQgetvalue(result, row, column);
    const Oid type = PQftype(result, column);
    // Results are asked for as text, so integers are parsed from digits. A NULL reads as an empty
    // string, which gives 0 here and an empty text below.
    if (type == BigintType || type == IntegerType) return std::strtoll(text, nullptr, 10);
    return std::string(text, PQgetlength(result, row, column));
}

Rows ReadRows(const PGresult* result) {
    Rows rows(PQntuples(result));
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int column = 0; column < PQnfields(result); ++column) {
            rows[row].values.push_back(ReadColumn(result, row, column));
        }
    }
    return rows;
}

/// libpq's own complaint would repeat the address, with any password in it.
bool IsWellFormed(const std::string& url) {
    PQconninfoOption* const options = PQconninfoParse(url.c_str(), nullptr);
    PQconninfoFree(options);
    return options != nullptr;
}

}  // namespace

base::Result<PostgresConnection> PostgresConnection::Open(const std::string& url) {
    if (!IsWellFormed(url)) return base::Fail("its address must look like postgresql://USER@HOST/NAME");
    std::vector<const char*> keys, values;
    for (const auto& [key, value] : Defaults) {
        keys.push_back(key);
        values.push_back(value);
    }
    // The `true` below makes libpq expand the address given as dbname, and later settings win: an
    // address with connect_timeout=2 overrides the 5 above. The null pair ends the arrays.
    keys.insert(keys.end(), {"dbname", nullptr});
    values.insert(values.end(), {url.c_str(), nullptr});

    PostgresConnection opened;
    opened.connection.reset(PQconnectdbParams(keys.data(), values.data(), true));
    if (!opened.Alive()) return opened.Failure();
    // By default libpq prints notices to stderr, such as the one for CREATE TABLE IF NOT EXISTS
    // when the table is there.
    PQsetNoticeProcessor(opened.connection.get(), [](void*, const char*) {}, nullptr);
    return opened;
}

base::Result<Rows> PostgresConnection::Run(const Statement& statement) {
    const auto name = Prepare(statement);
    if (!name) return base::Fail(name);
    const Parameters given(statement.values);
    const auto result =
        Check(PQexecPrepared(connection.get(), name->c_str(), static_cast<int>(given.bytes.size()), given.bytes.data(),
                             given.lengths.data(), given.formats.data(), TextFormat));
    if (!result) return base::Fail(result);
    // PQcmdTuples is empty for commands such as BEGIN, which atoi reads as 0.
    changed = std::atoi(PQcmdTuples(result->get())) > 0;
    return ReadRows(result->get());
}

bool PostgresConnection::Alive() const {
    return PQstatus(connection.get()) == CONNECTION_OK;
}

base::Result<std::vector<std::string>> PostgresConnection::TakeNotifications() {
    if (!PQconsumeInput(connection.get())) return Failure();
    std::vector<std::string> payloads;
    while (PGnotify* const notification = PQnotifies(connection.get())) {
        // The payload is copied, since the notification is freed next.
        payloads.emplace_back(notification->extra);
        PQfreemem(notification);
    }
    return payloads;
}

int PostgresConnection::Socket() const {
    return PQsocket(connection.get());
}

base::Result<std::string> PostgresConnection::Prepare(const Statement& statement) {
    // The key is a view of the caller's text, which must therefore outlive the connection. The
    // first call fixes the value types, so later ones must pass the same kinds in the same order.
    if (const auto kept = preparedNames.find(statement.sql); kept != preparedNames.end()) return kept->second;
    std::vector<Oid> types;
    for (const SqlValue& value : statement.values) {
        types.push_back(std::holds_alternative<std::string>(value) ? TextType : BigintType);
    }
    const std::string name = std::to_string(preparedNames.size());
    const auto prepared = Check(PQprepare(connection.get(), name.c_str(), std::string(statement.sql).c_str(),
                                          static_cast<int>(types.size()), types.data()));
    if (!prepared) return base::Fail(prepared);
    // Kept only after success, so a text that failed is prepared anew next time. Names count up
    // from "0".
    return preparedNames[statement.sql] = name;
}

base::Result<PostgresConnection::Outcome> PostgresConnection::Check(pg_result* result) {
    // Owned from the start, so that no return leaks it. A null result, as when memory runs out,
    // reads as a fatal error without an SQLSTATE.
    Outcome outcome(result);
    const char* const state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    overtaken = state && (state == SerializationFailure || state == Deadlock);
    const ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) return Failure();
    return outcome;
}

/// Only the first line: the others may quote a player's data.
std::unexpected<base::Error> PostgresConnection::Failure() const {
    const std::string_view message = PQerrorMessage(connection.get());
    // A message such as "ERROR: duplicate key" followed by a line "DETAIL: Key (id)=(7) already
    // exists" keeps its first part. Without a newline the whole message stays.
    return base::Fail("{}", message.substr(0, message.find('\n')));
}

void PostgresConnection::Release::operator()(pg_conn* connection) const {
    PQfinish(connection);
}

void PostgresConnection::Release::operator()(pg_result* result) const {
    PQclear(result);
}

}  // namespace server
