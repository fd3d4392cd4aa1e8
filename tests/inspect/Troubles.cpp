/*
 * Gathers log messages other than plain ones, and returns a copy of the list under the lock that
 * guards its growth.
 */
#include "inspect/Troubles.h"

#include "base/Names.h"

namespace test {

std::vector<std::string> Troubles::Lines() const {
    const std::scoped_lock lock(mutex);
    return lines;
}

void Troubles::Note(engine::LogType type, std::string_view message) {
    if (type == engine::LogType::Log) return;
    const std::scoped_lock lock(mutex);
    lines.push_back(fmt::format("[{}] {}", base::EnumName(type), message));
}

}  // namespace test
