#include "support/Folders.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace test {

std::filesystem::path SourceFolder() {
    return TIRVAST_SOURCE_FOLDER;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tirvast-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace test
