/*
 * Makes a uniquely named folder under the system's temporary directory and removes it with its
 * contents on destruction.
 */
#include "base/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace base {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tirvast-XXXXXX";
    // mkdtemp writes the chosen name over the six X in place, so afterwards `pattern` is the real
    // path.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code to fill, a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(path, ignored);
}

}  // namespace base
