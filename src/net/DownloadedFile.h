#pragma once

#include <string_view>

#include "net/Http.h"

namespace net {

/// Writes what a download brought into its file, once it proves to be what was asked for.
base::Result<> KeepDownloaded(const DownloadRequest& request, std::string_view bytes);

}  // namespace net
