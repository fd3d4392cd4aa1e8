/*
 * Poses a mesh from its bones and blend shapes, straight into world space. Submit brings the
 * bones' matrices up to date, takes bounds and level of detail from them, and hands the list a
 * callback that writes the vertices. CurrentLayout caches what depends on the mesh alone, and
 * SkinMatrices what depends on the bones' poses; both refresh when asked, so const methods change
 * this state too. A mesh without skin moves as one rigid piece with the entity.
 */
#include "engine/render/renderers/SkinnedMeshRenderer.h"

#include "engine/render/renderers/MeshField.h"

namespace engine {

TIRVAST_COMPONENT(SkinnedMeshRenderer);

namespace {

constexpr float FullWeight = 100.f;
/// In pixels across.
constexpr float SmallestDecal = 11.f;

// Boxes in the mesh's own space, one for each bone, around the vertices it pulls. A vertex whose
// weights add up to 1 ends up between the places its bones would put it, and so within the moved
// boxes taken together.
std::vector<Bounds> BoneBoundsOf(const Mesh& mesh) {
    std::vector<Bounds> bounds(mesh.bindPoses.size());
    for (std::size_t vertex = 0; vertex < mesh.skin.size(); ++vertex) {
        const SkinWeights& skin = mesh.skin[vertex];
        for (int i = 0; i < 4; ++i) {
            if (skin.weights[i] > 0.f) bounds[skin.bones[i]].Include(mesh.positions[vertex]);
        }
    }
    return bounds;
}

/// A vertex reads its first bone whatever its weight, and the others where they weigh anything.
std::vector<std::uint32_t> ReadBonesOf(const Mesh& mesh) {
    std::vector<bool> read(mesh.bindPoses.size(), false);
    for (const SkinWeights& skin : mesh.skin) {
        for (int i = 0; i < 4; ++i) {
            if ((i == 0 || skin.weights[i] > 0.f) && skin.bones[i] < read.size()) read[skin.bones[i]] = true;
        }
    }
    std::vector<std::uint32_t> bones;
    for (std::uint32_t bone = 0; bone < read.size(); ++bone) {
        if (read[bone]) bones.push_back(bone);
    }
    return bones;
}

std::vector<std::uint32_t> VerticesOf(const Mesh& mesh, int level) {
    // Level 0 takes every vertex, indexed or not; coarser ones take what their triangles use. The
    // result ascends, which PosedCount relies on.
    std::vector<bool> used(mesh.positions.size(), level == 0);
    for (const std::uint32_t index : mesh.IndicesAt(level)) used[index] = true;
    std::vector<std::uint32_t> vertices;
    for (std::uint32_t vertex = 0; vertex < used.size(); ++vertex) {
        if (used[vertex]) vertices.push_back(vertex);
    }
    return vertices;
}

// Passes over later bones of weight 0, whose matrices may never have been filled: weights of .75,
// .25, 0 and 0 read two.
Mat4 Blended(std::span<const Mat4> matrices, const SkinWeights& skin) {
    Mat4 matrix = matrices[skin.bones[0]] * skin.weights[0];
    for (int i = 1; i < 4; ++i) {
        if (skin.weights[i] > 0.f) matrix += matrices[skin.bones[i]] * skin.weights[i];
    }
    return matrix;
}

}  // namespace

bool SkinnedMeshRenderer::HasBlendShape(std::string_view name) const {
    return mesh && std::ranges::find(mesh->blendShapes, name, &BlendShape::name) != mesh->blendShapes.end();
}

float SkinnedMeshRenderer::BlendShapeWeight(std::string_view name) const {
    const auto found = blendShapeWeights.find(name);
    return found == blendShapeWeights.end() ? 0.f : found->second;
}

// Takes any name; one that the mesh lacks has no effect until a mesh has it.
void SkinnedMeshRenderer::SetBlendShapeWeight(std::string_view name, float weight) {
    blendShapeWeights[std::string(name)] = weight;
}

std::vector<Vec3> SkinnedMeshRenderer::PosedPositions() const {
    if (!mesh) return {};
    std::vector<PosedVertex> vertices(PosedCount(0));
    Pose(0, SkinMatrices(), vertices);
    std::vector<Vec3> positions(vertices.size());
    std::ranges::transform(vertices, positions.begin(), &PosedVertex::position);
    return positions;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    return mesh ? BoundsOf(SkinMatrices()) : Bounds{};
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    Seen.Raise();
    const std::vector<Mat4>& matrices = SkinMatrices();
    const Bounds bounds = BoundsOf(matrices);
    // What casts no shadow only lies on a body, like a face. In a crowd most are too small to read, or turned away.
    const bool decal = !castShadows && material && material->cull == Cull::Back && !list.Eye().Orthographic();
    // At a `detail` of .5, 20 pixels count as 10 and fall short.
    if (decal && list.Eye().PixelsAcross(bounds) * detail < SmallestDecal) return;

    const int level = list.LevelFor(*mesh, bounds, LargestScale(Owner().WorldMatrix()) * detail, /*posed=*/true);
    const Vec3 eye = list.Eye().position;
    // The bones' matrices stay as they are until the next picture's gathering asks for them again.
    list.AddPosed(*this, *mesh, PosedCount(level), level, bounds,
                  [this, level, decal, eye](std::span<PosedVertex> posed) {
                      Pose(level, skinMatrices, posed);
                      const auto facesEye = [&](std::uint32_t i) {
                          return glm::dot(posed[i].normal, eye - posed[i].position) > 0.f;
                      };
                      // False only for a decal with normals of which no vertex faces the eye.
                      // Without normals Pose fills in up, which tells nothing about facing. Only
                      // the level's own vertices are asked, since Pose does not place the others
                      // in `posed`.
                      return !decal || mesh->normals.empty() ||
                             std::ranges::any_of(CurrentLayout().levelVertices[level], facesEye);
                  });
}

void SkinnedMeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("mesh", mesh);
    fields.Optional("bones", bones);
    fields.Optional("blendShapeWeights", blendShapeWeights);
}

// Rebuilds when the mesh or its version differs. The placings go too, since the matrices they
// vouch for were made with the old bind poses; SkinMatrices therefore calls this before it
// compares any.
const SkinnedMeshRenderer::Layout& SkinnedMeshRenderer::CurrentLayout() const {
    if (layout.mesh == mesh && layout.version == mesh->Version()) return layout;
    layout = {mesh, mesh->Version(), BoneBoundsOf(*mesh), {}, ReadBonesOf(*mesh)};
    for (int level = 0; level <= std::ssize(mesh->lods); ++level)
        layout.levelVertices.push_back(VerticesOf(*mesh, level));
    placings.clear();
    return layout;
}

const std::vector<Mat4>& SkinnedMeshRenderer::SkinMatrices() const {
    if (mesh->skin.empty()) {
        skinMatrices.assign(1, Owner().WorldMatrix());
        return skinMatrices;
    }
    // A figure's matrices are asked for by the sun's gathering and the camera's, for its bounds and for its pose, and
    // most of its bones stay still in between; a face reads one bone of the many that it names.
    const std::vector<std::uint32_t>& readBones = CurrentLayout().readBones;
    skinMatrices.resize(mesh->bindPoses.size());
    placings.resize(mesh->bindPoses.size());
    for (const std::uint32_t bone : readBones) {
        const Entity* entity = bone < bones.size() ? bones[bone].Get() : nullptr;
        const Entity& from = entity ? *entity : Owner();
        // The flag tells a bone that is the owner itself from a missing one that falls back on the
        // owner: entity and version are the same, but only the first takes the bind pose.
        const Placing placing{from.Id(), from.PoseVersion(), entity != nullptr};
        if (placings[bone] == placing) continue;
        placings[bone] = placing;
        skinMatrices[bone] = entity ? from.WorldMatrix() * mesh->bindPoses[bone] : from.WorldMatrix();
    }
    return skinMatrices;
}

Bounds SkinnedMeshRenderer::BoundsOf(std::span<const Mat4> matrices) const {
    if (mesh->skin.empty()) return mesh->LocalBounds().Transformed(matrices.front());
    Bounds bounds;
    const std::vector<Bounds>& boneBounds = CurrentLayout().boneBounds;
    for (std::size_t bone = 0; bone < boneBounds.size(); ++bone) {
        // A box that is not empty belongs to a bone with weight above 0, which ReadBonesOf lists
        // too, so its matrix is filled.
        if (!boneBounds[bone].Empty()) bounds.Include(boneBounds[bone].Transformed(matrices[bone]));
    }
    return bounds;
}

std::size_t SkinnedMeshRenderer::PosedCount(int level) const {
    // Vertices 0, 1 and 4 need room for 5, with 2 and 3 unused between them.
    const std::vector<std::uint32_t>& used = CurrentLayout().levelVertices[level];
    // Only as far as the level's last vertex: a baked mesh puts the vertices of coarser levels first.
    return used.empty() ? 0 : used.back() + 1;
}

// The order matters: the mesh's own values replace whatever the span held, blend shapes add
// offsets in the mesh's space, and only then do the matrices carry the sum into the world.
void SkinnedMeshRenderer::Pose(int level, std::span<const Mat4> matrices, std::span<PosedVertex> vertices) const {
    const std::vector<std::uint32_t>& used = CurrentLayout().levelVertices[level];
    for (const std::uint32_t i : used)
        vertices[i] = {mesh->positions[i], mesh->normals.empty() ? Axis::Up : mesh->normals[i]};

    for (const BlendShape& shape : mesh->blendShapes) {
        // A weight of 50 gives half the offset. Nothing clamps it, so 150 overshoots and −50 goes
        // the other way.
        const float share = BlendShapeWeight(shape.name) / FullWeight;
        if (share == 0.f) continue;
        for (const BlendShape::Offset& offset : shape.offsets) {
            // Offsets name vertices of the whole mesh, and a coarser level may end before them.
            if (offset.vertex >= vertices.size()) continue;
            vertices[offset.vertex].position += offset.position * share;
            vertices[offset.vertex].normal += offset.normal * share;
        }
    }

    for (const std::uint32_t i : used) {
        const Mat4 matrix = mesh->skin.empty() ? matrices.front() : Blended(matrices, mesh->skin[i]);
        // The w of 0 keeps translation out of the normal. Its length is not brought back to 1,
        // which the sign test in Submit does not need.
        vertices[i] = {TransformPoint(matrix, vertices[i].position), matrix * Vec4(vertices[i].normal, 0.f)};
    }
}

}  // namespace engine
