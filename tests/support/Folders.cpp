/*
 * Gives tests the repository's path, which is fixed at compile time.
 */
#include "support/Folders.h"

namespace test {

std::filesystem::path SourceFolder() {
    return TIRVAST_SOURCE_FOLDER;
}

}  // namespace test
