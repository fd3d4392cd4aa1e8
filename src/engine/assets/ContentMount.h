#pragma once

#include <memory>

#include "engine/assets/ContentFiles.h"

namespace engine {

/// Keeps a folder or a bundle among the content files for as long as it lives.
class ContentMount {
public:
    static base::Result<std::shared_ptr<ContentMount>> Open(const std::filesystem::path& source) {
        if (const auto mounted = ContentFiles::Mount(source); !mounted) return base::Fail(mounted);
        return std::shared_ptr<ContentMount>(new ContentMount(source));
    }
    ContentMount(const ContentMount&) = delete;
    ContentMount& operator=(const ContentMount&) = delete;
    ~ContentMount() { ContentFiles::Unmount(source); }

private:
    explicit ContentMount(std::filesystem::path source) : source(std::move(source)) {}

    std::filesystem::path source;
};

using ContentMounts = std::vector<std::shared_ptr<ContentMount>>;

}  // namespace engine
