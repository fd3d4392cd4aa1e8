#pragma once

#include <span>

#include "engine/render/View.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Mesh.h"
#include "engine/render/resources/Triangles.h"
#include "engine/scene/Entity.h"

namespace engine {

class Renderer;

/// One of many copies of a mesh.
struct MeshInstance {
    Mat4 matrix{1.f};
    /// Multiplies the vertex colours.
    Color color;
};

/// A vertex where its bones have put it, in the world.
struct PosedVertex {
    Vec3 position{}, normal{};
};

/// What renderers hand in for one picture. Meshes, materials and textures must last until it is drawn; the rest is
/// copied.
class DrawList {
public:
    /// A run of entries in one of the list's arrays.
    struct Range {
        std::size_t first = 0, count = 0;
    };

    struct Item {
        const Renderer* renderer = nullptr;
        const Material* material = nullptr;
        const Texture* texture = nullptr;
        Bounds bounds;
        float distance = 0.f;
        /// Without a mesh, `range` counts indices of the list's triangles; with one, instances.
        const Mesh* mesh = nullptr;
        int level = 0;
        bool mirrored = false;
        Range range;
        /// Where the mesh's vertices start among the posed ones.
        std::optional<std::size_t> firstPosed;
    };

    /// Asks all renderers in sight for their items, puts these in drawing order, and joins those that one draw can
    /// cover. With the view from a `sun`, it gathers what casts shadows instead. Both views must outlast the call.
    void Gather(const View& eye, LayerMask layers, const View* sun = nullptr);

    const View& Eye() const { return *eye; }
    /// In the picture, and large enough to matter.
    bool Sees(const Bounds& bounds) const;
    /// The same for what stands on the ground, and so need cast no shadow that would fall outside the picture.
    bool SeesGrounded(const Bounds& bounds) const;
    /// For draw distances. An orthographic camera draws maps, which show all but the undergrowth.
    float DistanceTo(const Bounds& bounds) const { return eye->Orthographic() ? MapDistance : eye->DistanceTo(bounds); }
    /// The level of detail for a mesh that stands in `bounds` at `scale` times its size, `posed` by bones or not.
    int LevelFor(const Mesh& mesh, const Bounds& bounds, float scale, bool posed = false) const;

    /// With the renderer's material, at the level of detail that its distance calls for.
    void Add(const Renderer& renderer, const Mesh& mesh, const Mat4& matrix);
    void Add(const Renderer& renderer, const Mesh& mesh, std::span<const MeshInstance> copies, int level = 0);
    /// In world space. What one renderer adds is drawn in that order. `material` stands in for the renderer's, and
    /// `texture` for the material's.
    void Add(const Renderer& renderer, const Triangles& added, const Material* material = nullptr,
             const Texture* texture = nullptr);
    /// One posed vertex for each of the mesh's, within `bounds`.
    void AddPosed(const Renderer& renderer, const Mesh& mesh, std::span<const PosedVertex> vertices, int level,
                  const Bounds& bounds);

    const std::vector<Item>& Items() const { return items; }
    std::span<const Item> Opaque() const { return std::span(items).first(opaqueCount); }
    std::span<const Item> Blended() const { return std::span(items).subspan(opaqueCount); }
    const std::vector<MeshInstance>& Instances() const { return instances; }
    const std::vector<PosedVertex>& Posed() const { return posed; }
    const Triangles& Geometry() const { return triangles; }

private:
    static constexpr float MapDistance = 50.f;

    Item* Append(const Renderer& renderer, const Material* material, const Bounds& bounds);
    void Sort();
    void Join();

    const View* eye = nullptr;
    const View* sun = nullptr;
    std::vector<Item> items;
    std::size_t opaqueCount = 0;
    std::vector<MeshInstance> instances;
    std::vector<PosedVertex> posed;
    Triangles triangles;
};

}  // namespace engine
