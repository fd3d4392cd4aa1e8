/*
 * Holds the server's answer about versions and maintenance, and compares it with what the caller
 * has installed. App versions are dotted texts ordered by VersionCompare, while content versions
 * are plain integers.
 */
#pragma once

#include <string>

#include "base/Record.h"
#include "core/Loc.h"
#include "core/boot/VersionCompare.h"

namespace core {

/// What the server says of the newest app and content, and whether it is open.
struct PatchManifest {
    std::string latestVersion;
    std::string minVersion;
    int contentVersion = 0;
    std::string notes;
    std::string notesEn;
    std::string storeUrl;
    bool maintenance = false;
    std::string maintenanceMessage;

    bool RequiresAppUpdate(std::string_view appVersion) const {
        // Strictly older: an app at exactly `minVersion` may go on.
        return VersionCompare::IsOlder(appVersion, minVersion);
    }
    bool AppUpdateAvailable(std::string_view appVersion) const {
        return VersionCompare::IsOlder(appVersion, latestVersion);
    }
    bool HasNewContent(int installedContentVersion) const { return installedContentVersion < contentVersion; }
    // Shows the Thai notes when the language is English but `notesEn` is empty.
    std::string Notes() const { return Loc::T(notes, notesEn); }

    RECORD_FIELDS(latestVersion, minVersion, contentVersion, notes, notesEn, storeUrl, maintenance, maintenanceMessage)
};

}  // namespace core
