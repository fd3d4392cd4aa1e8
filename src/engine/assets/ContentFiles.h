#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/Result.h"

/// The baked files, from every mounted folder and zip bundle as one tree. No name reaches outside what is mounted.
/// Any thread may use it.
namespace engine::ContentFiles {

/// Puts a folder or a zip file in front of those mounted so far.
base::Result<> Mount(const std::filesystem::path& source);
void Unmount(const std::filesystem::path& source);
void UnmountAll();

bool Exists(const std::string& file);
base::Result<std::string> Read(const std::string& file);

/// Every file below `folder`, sorted.
std::vector<std::string> List(const std::string& folder);

}  // namespace engine::ContentFiles
