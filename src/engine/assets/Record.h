#pragma once

#include "engine/fields/Fields.h"

namespace engine {

/// The `Load` of an asset that is nothing but its described fields.
template <Described T>
base::Result<std::shared_ptr<T>> LoadDescribed(std::string_view json) {
    const auto value = ParseBakedValue(json);
    if (!value) return base::Fail(value);
    auto asset = std::make_shared<T>();
    if (const auto read = ReadFields(*value, *asset); !read) return base::Fail(read);
    return asset;
}

/// Authored data that belongs to no entity: `class MusicLibrary : public Record<MusicLibrary>` with a `Describe`
/// loads from "content/records/", from a file whose one key is its type's name.
template <class T>
class Record : public Asset {
public:
    static constexpr AssetKind Kind{"records", ".json"};

    static base::Result<std::shared_ptr<T>> Load(std::string_view json) {
        const auto file = LoadDescribed<File>(json);
        if (!file) return base::Fail(file);
        return (*file)->record;
    }

private:
    struct File {
        void Describe(Fields& fields) { fields.Required(base::TypeName<T>(), *record); }

        std::shared_ptr<T> record = std::make_shared<T>();
    };
};

}  // namespace engine
