// Where the browser game finds what shipped: the page puts what it downloaded before the start in this folder.
#include "base/Files.h"

namespace base {

std::filesystem::path ContentFolder() {
    return "/content";
}

}  // namespace base
