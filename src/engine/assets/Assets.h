#pragma once

#include <memory>
#include <vector>

#include "base/Names.h"
#include "base/Result.h"
#include "engine/assets/Asset.h"

namespace engine {

/// How one class of asset is loaded.
struct AssetType {
    std::string_view name;
    AssetKind kind;
    base::Result<std::shared_ptr<Asset>> (*load)(std::string_view bytes);

    std::string FileOf(std::string_view path) const;
};

/// Loads assets by path, each once. Any thread may use it.
class Assets {
public:
    struct Entry {
        const AssetType* type;
        std::string path;
    };

    template <class T>
    static base::Result<std::shared_ptr<T>> Load(std::string_view path) {
        const auto loaded = Load(*typeOf<T>, path);
        if (!loaded) return base::Fail(loaded);
        return std::static_pointer_cast<T>(*loaded);
    }

    /// Null when there is no such asset, and also, with a warning, when it is damaged.
    template <class T>
    static std::shared_ptr<T> Find(std::string_view path) {
        return std::static_pointer_cast<T>(Find(*typeOf<T>, path));
    }

    static base::Result<std::shared_ptr<Asset>> Load(const AssetType& type, std::string_view path);

    /// Among the types that the program loads anywhere.
    static const AssetType* TypeNamed(std::string_view name);

    static std::vector<Entry> Loaded();

    /// Lets go of the assets that nothing else holds.
    static void ReleaseUnused();

private:
    static std::shared_ptr<Asset> Find(const AssetType& type, std::string_view path);
    static const AssetType* Register(const AssetType& type);

    template <class T>
    static base::Result<std::shared_ptr<Asset>> LoadAs(std::string_view bytes) {
        return T::Load(bytes);
    }

    template <class T>
    static inline const AssetType* const typeOf = Register({base::TypeName<T>(), T::Kind, LoadAs<T>});
};

}  // namespace engine
