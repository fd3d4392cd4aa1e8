/*
 * Checks a download's SHA-256 when one was given, then writes the file atomically, so damaged
 * bytes never reach it.
 */
#include "net/DownloadedFile.h"

#include "base/Files.h"
#include "base/Sha256.h"

namespace net {

base::Result<> KeepDownloaded(const DownloadRequest& request, std::string_view bytes) {
    if (!request.sha256.empty() && base::Sha256(bytes) != request.sha256) return base::Fail("The download is damaged");
    return base::WriteFileAtomically(request.file, bytes);
}

}  // namespace net
