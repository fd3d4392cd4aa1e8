#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Where the baked files of one type of asset lie: `folder`/path`extension`.
struct AssetKind {
    std::string_view folder;
    std::string_view extension;
};

/// Shared content, such as a mesh or a sound, held by `std::shared_ptr`. A type that loads from a file has
///
///     static constexpr AssetKind Kind{"music", ".ogg"};
///     static base::Result<std::shared_ptr<T>> Load(std::string_view bytes);
///
/// `Load` runs on any thread, in the baker too, so it touches neither the world nor the graphics device.
class Asset {
public:
    virtual ~Asset() = default;

    /// "UI/Bag/bag_panel"; empty for one made in code and not named.
    const std::string& Path() const { return path; }
    void SetPath(std::string value) { path = std::move(value); }

    /// "bag_panel"
    std::string_view Name() const { return std::string_view(path).substr(path.rfind('/') + 1); }

private:
    std::string path;
};

}  // namespace engine
