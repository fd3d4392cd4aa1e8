// Where a desktop build finds what it baked: beside the running program.
#include "base/Files.h"

namespace base {

std::filesystem::path ContentFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

}  // namespace base
