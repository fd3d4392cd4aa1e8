#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// Gives its scene a navigation mesh. The baker makes one for every scene that has this, under the scene's own name.
class NavSurface final : public Component {
public:
    /// After the ground and before the agents.
    static constexpr int Order = EngineOrder + 1;

    NavSurface() = default;
    explicit NavSurface(std::shared_ptr<NavMesh> mesh) : mesh(std::move(mesh)) {}

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// For the baker: see `NavGeometry::starts`.
    std::vector<Vec3> starts;

private:
    std::shared_ptr<NavMesh> mesh;
};

}  // namespace engine
