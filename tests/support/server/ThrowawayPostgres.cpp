/*
 * Keeps a private PostgreSQL cluster in a temporary folder. The constructor runs initdb to its end
 * and then starts the server; Crash and Start can follow each other on the same data. Launch
 * builds the command for both programs, and a single child process is held at a time.
 */
#include "support/server/ThrowawayPostgres.h"

#include <csignal>

#include <unistd.h>

namespace test {
namespace {

const std::string Programs = "/usr/lib/postgresql/15/bin/";
/// PostgreSQL refuses to run as root, so root runs it as this user.
constexpr uid_t Nobody = 65534;

bool IsRoot() {
    return geteuid() == 0;
}

}  // namespace

ThrowawayPostgres::ThrowawayPostgres() {
    // Must come before initdb, which creates its data folder in here as the other user.
    if (IsRoot() && chown(folder.Path().c_str(), Nobody, Nobody) != 0)
        throw std::runtime_error("cannot give a folder away");
    Launch("initdb", {"--username=tirvast", "--auth=trust", "--encoding=UTF8", "--no-locale", "--no-sync"});
    const ChildProcess::Ending made = process->Finish();
    if (made.status != 0) throw std::runtime_error("initdb failed: " + made.output);
    Start();
}

std::string ThrowawayPostgres::Url() const {
    // The host is the socket's folder and the port just part of the socket's name, so several of
    // these can run at once.
    return "postgresql://tirvast@:5432/postgres?host=" + folder.Path().string();
}

std::string ThrowawayPostgres::Dump() const {
    return ChildProcess(Programs + "pg_dump", {Url()}).Finish().output;
}

void ThrowawayPostgres::Crash() {
    // SIGQUIT makes PostgreSQL stop at once without a checkpoint, so the next Start recovers from
    // its write-ahead log.
    if (process) process->Finish(SIGQUIT);
    process.reset();
}

// Once it is ready nobody reads its log, so errors stay out of that. Only a power cut would need the disk synced.
void ThrowawayPostgres::Start() {
    Launch("postgres", {"--listen_addresses=", "--port=5432", "--unix_socket_directories=" + folder.Path().string(),
                        "--log_min_messages=log", "--log_min_error_statement=panic", "--fsync=off",
                        "--shared_buffers=16MB", "--dynamic_shared_memory_type=mmap"});
    // An empty line means that the server ended before it was ready, and the log so far tells why.
    for (std::string log; !log.contains("ready to accept connections");) {
        const std::string line = process->ReadLine();
        if (line.empty()) throw std::runtime_error("PostgreSQL did not start: " + log);
        log += line;
    }
}

void ThrowawayPostgres::Launch(const std::string& program, const std::vector<std::string>& arguments) {
    // Both env and setpriv replace themselves with the next program, so the child's id is
    // PostgreSQL's own and signals reach it. The C locale keeps its messages in English, which
    // Start searches for, and the root folder is one that the other user can enter.
    std::vector<std::string> command{"--chdir=/", "LC_ALL=C", "setpriv", "--pdeathsig=QUIT"};
    if (IsRoot())
        command.insert(command.end(),
                       {fmt::format("--reuid={}", Nobody), fmt::format("--regid={}", Nobody), "--clear-groups"});
    command.insert(command.end(), {Programs + program, "-D", folder / "data"});
    command.insert(command.end(), arguments.begin(), arguments.end());
    process.emplace("/usr/bin/env", command);
}

}  // namespace test
