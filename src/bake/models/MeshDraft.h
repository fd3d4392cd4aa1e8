#pragma once

#include "bake/models/face/Drawing.h"
#include "engine/render/resources/Mesh.h"

namespace bake {

/// The surfaces that make up one of a model's meshes.
class MeshDraft {
public:
    MeshDraft(std::string name, std::string material) : name(std::move(name)), material(std::move(material)) {}

    std::string name, material;

    void AddSolid(const Surface& surface);
    /// With one surface for each `Expression`, or only the neutral one.
    void AddDecal(std::span<const Surface> expressions);

    bool HasSolids() const { return hasSolids; }
    std::shared_ptr<engine::Mesh> Finish(bool skinned, float modelSize) const;

private:
    struct Member {
        Surface surface;
        bool solid;
    };

    std::vector<engine::MeshLod> LevelsOfDetail(std::size_t fullIndices, float modelSize) const;

    std::vector<Member> members;
    std::uint32_t vertexCount = 0;
    std::vector<engine::BlendShape> blendShapes;
    bool hasSolids = false;
};

}  // namespace bake
