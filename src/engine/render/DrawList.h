#pragma once

#include <functional>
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
    bool operator==(const MeshInstance&) const = default;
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
        bool operator==(const Range&) const = default;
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
        bool operator==(const Item&) const = default;
    };

    /// Which renderers a gather asks.
    using Taken = std::function<bool(const Renderer& renderer)>;

    /// Asks all renderers in sight for their items, puts these in drawing order, and joins those that one draw can
    /// cover. With the view from a `sun`, it gathers what casts shadows instead, and `taken` may leave some out. Both
    /// views must outlast the call.
    void Gather(const View& eye, LayerMask layers, const View* sun = nullptr, const Taken& taken = {});
    /// What casts shadows into a map that is kept while they stay as they are and the eye stays within `slack` metres:
    /// all that the sun sees of what is `taken`, each as fine as the nearest of those places asks, in an order of the
    /// sun's.
    void GatherKept(const View& eye, float slack, LayerMask layers, const View& sun, const Taken& taken);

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
    /// Fills in a mesh's posed vertices, and answers whether it is to be drawn after all.
    using Posing = std::function<bool(std::span<PosedVertex> vertices)>;
    /// With `count` posed vertices within `bounds`, which `pose` fills in at the end of the gather, on one of several
    /// threads: it may read only what stays as it is until then.
    void AddPosed(const Renderer& renderer, const Mesh& mesh, std::size_t count, int level, const Bounds& bounds,
                  Posing pose);

    const std::vector<Item>& Items() const { return items; }
    std::span<const Item> Opaque() const { return std::span(items).first(opaqueCount); }
    std::span<const Item> Blended() const { return std::span(items).subspan(opaqueCount); }
    const std::vector<MeshInstance>& Instances() const { return instances; }
    const std::vector<PosedVertex>& Posed() const { return posed; }
    const Triangles& Geometry() const { return triangles; }
    /// All that its items draw.
    std::size_t TriangleCount() const;

private:
    static constexpr float MapDistance = 50.f;

    /// A mesh that waits to be posed.
    struct Pending {
        std::size_t item;
        Range vertices;
        Posing pose;
    };

    void Collect(const View& eyeView, LayerMask layers, const View* sunView, std::optional<float> slack,
                 const Taken& taken);
    Item* Append(const Renderer& renderer, const Material* material, const Bounds& bounds);
    void Pose();
    void Sort();
    void Join();

    const View* eye = nullptr;
    const View* sun = nullptr;
    std::optional<float> keptSlack;
    std::vector<Item> items;
    std::size_t opaqueCount = 0;
    std::vector<MeshInstance> instances;
    std::vector<PosedVertex> posed;
    std::vector<Pending> pending;
    Triangles triangles;
};

}  // namespace engine
