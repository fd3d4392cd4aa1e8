#pragma once

#include "bake/pack/Shipment.h"

namespace bake {

/// Zips these files of `folder`. The same names and bytes give the same zip, anywhere and at any time.
void WriteZip(const std::filesystem::path& zip, const std::filesystem::path& folder, const FileNames& files);

}  // namespace bake
