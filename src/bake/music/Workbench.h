#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// A scratch folder in which installed programs are run on files. It is deleted with this object.
class Workbench {
public:
    Workbench();
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;
    ~Workbench();

    void Write(const std::string& file, std::string_view bytes) const;
    std::string Read(const std::string& file) const;

    /// Gives all that the program printed, and refuses when it fails.
    std::string Run(std::vector<std::string> command) const;

private:
    std::filesystem::path folder;
};

}  // namespace bake
