#pragma once

#include <optional>

#include "support/ChildProcess.h"
#include "support/Folders.h"

namespace test {

/// An empty PostgreSQL of the test's own, reached through a socket in a temporary folder. It ends with this object, or
/// with the test's process. What it cannot do, it throws.
class ThrowawayPostgres {
public:
    ThrowawayPostgres();
    ~ThrowawayPostgres() { Crash(); }

    std::string Url() const;
    /// All that it holds, as SQL.
    std::string Dump() const;

    /// Ends it as a crash would, with no checkpoint.
    void Crash();
    void Start();

private:
    void Launch(const std::string& program, const std::vector<std::string>& arguments);

    TemporaryFolder folder;
    std::optional<ChildProcess> process;
};

}  // namespace test
