#pragma once

#include <string>
#include <vector>

#include "base/TemporaryFolder.h"

namespace bake {

/// A scratch folder in which installed programs are run on files. It is deleted with this object.
class Workbench {
public:
    void Write(const std::string& file, std::string_view bytes) const;
    std::string Read(const std::string& file) const;

    /// Gives all that the program printed, and refuses when it fails.
    std::string Run(std::vector<std::string> command) const;

private:
    base::TemporaryFolder folder;
};

}  // namespace bake
