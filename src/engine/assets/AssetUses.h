#pragma once

#include "engine/assets/Record.h"

namespace engine {

/// Every asset that one scene, template or record needs, as the baker found. Its path is that file's, without the
/// extension: "scenes/Forest".
class AssetUses final : public Asset {
public:
    struct Use {
        void Describe(Fields& fields) {
            fields.Required("type", type);
            fields.Required("path", path);
            fields.Required("file", file);
        }

        std::string type, path, file;
    };

    static constexpr AssetKind Kind{"uses", ".json"};
    static base::Result<std::shared_ptr<AssetUses>> Load(std::string_view json) {
        return LoadDescribed<AssetUses>(json);
    }

    void Describe(Fields& fields) { fields.Optional("assets", assets); }

    std::vector<Use> assets;
};

}  // namespace engine
