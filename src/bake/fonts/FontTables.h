#pragma once

#include <map>

#include "base/Result.h"

namespace bake {

/// The tables of an OpenType font file by their tags, from which the file can be written again.
struct FontTables {
    static base::Result<FontTables> Read(std::string_view file);
    std::string Write() const;

    std::uint32_t version = 0;
    /// In the order of their tags, as the file's directory lists them.
    std::map<std::string, std::string> tables;
};

}  // namespace bake
