#pragma once

#include "engine/render/DrawList.h"
#include "engine/terrain/Ground.h"

namespace engine {

class Model;

/// A map's ground with its pools and its scatter, ready to be shown by a `Terrain`.
class Land final : public Asset {
public:
    static constexpr AssetKind Kind{"terrain", ".land"};
    static base::Result<std::shared_ptr<Land>> Load(std::string_view bytes);

    struct Pool {
        std::string name;
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
    };

    struct Scatter {
        std::shared_ptr<Model> model;
        std::vector<MeshInstance> copies;
        float drawDistance = 0.f;
        bool castsShadows = false;
    };

    Ground ground;
    std::vector<std::shared_ptr<Mesh>> chunks;
    std::shared_ptr<Material> material;
    std::vector<Pool> pools;
    std::vector<Scatter> scatters;
};

}  // namespace engine
