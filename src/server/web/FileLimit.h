#pragma once

#include "base/Result.h"
#include "server/Settings.h"

namespace server {

/// Lets the process open as many files as the system allows: each connection is one, and the default is about 1,000.
void RaiseFileLimit();

/// The settings with no more connections than leave descriptors for the store and for the files being sent, under
/// the file limit that the process has now. Fails when that leaves too few to serve anyone.
base::Result<WebSettings> HeldToFileLimit(WebSettings settings);

}  // namespace server
