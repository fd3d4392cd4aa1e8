#pragma once

#include "engine/assets/Record.h"

namespace engine {

/// An authored scene: the descriptions of its root entities.
class SceneFile final : public Asset {
public:
    static constexpr AssetKind Kind{"scenes", ".json"};
    static base::Result<std::shared_ptr<SceneFile>> Load(std::string_view json) {
        return LoadDescribed<SceneFile>(json);
    }

    void Describe(Fields& fields) { fields.Optional("entities", entities); }

    std::vector<Value> entities;
};

}  // namespace engine
