#pragma once

#include "engine/assets/Record.h"
#include "engine/platform/Platform.h"
#include "game/Prelude.h"

namespace game {

/// Where this build looks for updates and for its legal documents.
class PatchConfig final : public engine::Record<PatchConfig> {
public:
    /// An address that begins with a slash is on the game's own site.
    static std::string OnSite(const std::string& url) {
        return url.starts_with('/') ? engine::Platform::Current().siteUrl + url : url;
    }

    void Describe(Fields& fields) {
        fields.Required("manifestUrl", manifestUrl);
        fields.Optional("timeoutSeconds", timeoutSeconds);
        fields.Optional("useRemoteContent", useRemoteContent);
        fields.Optional("contentLabel", contentLabel);
        fields.Optional("askAboveMb", askAboveMb);
        fields.Optional("androidStoreUrl", androidStoreUrl);
        fields.Required("termsUrl", termsUrl);
        fields.Required("privacyUrl", privacyUrl);
    }

    std::string manifestUrl;
    float timeoutSeconds = 8.f;
    bool useRemoteContent = false;
    std::string contentLabel = "remote";
    /// On mobile data, a larger download comes with the advice to use Wi-Fi.
    float askAboveMb = 20.f;
    /// For when the manifest names no store page.
    std::string androidStoreUrl;
    std::string termsUrl, privacyUrl;
};

}  // namespace game
