#pragma once

#include "base/TemporaryFolder.h"

namespace test {

/// The root of the repository.
std::filesystem::path SourceFolder();

using base::TemporaryFolder;

}  // namespace test
