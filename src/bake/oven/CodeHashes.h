#pragma once

#include <span>
#include <string_view>

namespace bake {

struct CodeHash {
    std::string_view file;
    std::string_view hash;
};

/// Every source file that this baker was built from, by its path below src/. The build writes the table.
extern const std::span<const CodeHash> codeHashes;

}  // namespace bake
