/*
 * Turns a model recipe into an engine model in one pass: it meshes the layout's bodies, reduces
 * the sculpted ones to fit the triangle budget, shades them, drops what is buried and lays decals
 * on the uncut surfaces. Solids and decals gather in one draft per mesh name. The drafts become
 * parts once the bones stand in the node list, and clips come last. The steps share `surfaces`,
 * which runs parallel to the layout's bodies, and `drafts`, whose order becomes the order of the
 * parts.
 */
#include "bake/models/ModelBaker.h"

#include "bake/models/Layout.h"
#include "bake/models/MeshDraft.h"
#include "bake/models/Occlusion.h"
#include "bake/models/face/Projector.h"
#include "bake/models/rig/ClipBaker.h"
#include "bake/models/surface/Burial.h"
#include "bake/models/surface/Simplify.h"
#include "bake/oven/Refusal.h"
#include "base/Lists.h"

namespace bake {
namespace {

// Holds only for sculptures that share the spare triangles; a count set in the recipe may be
// lower.
constexpr int FewestTriangles = 24;
/// A sculpture's share of the triangles grows with this power of its area.
constexpr float AreaPower = .65f;
/// How far decals float, as shares of their size: the first layer, and each further one.
constexpr float DecalLift = .01f, LayerLift = .0065f, PatchLift = .012f;
/// Each decal on the same bodies lies this much higher than the one before.
constexpr float LaterDecalLift = .00025f;
constexpr float LeastLift = .0015f;

// A negative determinant means that the transform mirrors the picture, which an eye needs to know
// to place its highlights.
Surface DrawingOf(const Decal& decal, Expression expression) {
    const PartRecipe& part = *decal.part;
    const Stroke stroke{
        .curved = part.shape.curved.value_or(true), .symmetric = part.shape.symmetric, .steps = decal.steps};
    return part.decal.Draw(expression, glm::determinant(decal.toModel) < 0.f, stroke);
}

class Baker {
public:
    explicit Baker(const Located<ModelRecipe>& recipe)
        : recipe(recipe), skeleton(recipe.bones, recipe.scale), layout(recipe, skeleton) {
        for (const Body& body : layout.bodies) extent.Include(body.Extent());
    }

    engine::Model Bake() {
        for (const Body& body : layout.bodies) surfaces.push_back(body.Mesh(skeleton));
        SpendTriangles();
        // The face comes first, where the game looks for blend shapes.
        for (const Decal& decal : layout.decals) {
            // This only creates the empty draft and so fixes its place; the decal itself has to
            // wait until the bodies are simplified and shaded.
            if (decal.part->decal.Expressive()) DraftFor(decal.mesh, decal.material, decal.part->place);
        }
        for (std::size_t index = 0; index < surfaces.size(); ++index) {
            const Body& body = layout.bodies[index];
            Occlude(surfaces[index], body, layout.bodies, glm::length(extent.Size()));
            // The result is a copy, so `surfaces` stays whole for later bodies and for the decals.
            // A body that is buried entirely makes no draft, and so no empty mesh.
            const Surface shown = Shown(index);
            if (!shown.triangles.empty()) DraftFor(body.mesh, body.material, body.place).AddSolid(shown);
        }
        for (const Decal& decal : layout.decals)
            DraftFor(decal.mesh, decal.material, decal.part->place).AddDecal(Lay(decal));

        // Bones go in before any mesh, so that a bone's index is also its node's index. The size
        // is read before the node is added, which makes it this bone's own index.
        for (const Skeleton::Bone& bone : skeleton.Bones())
            model.nodes.push_back({recipe.bonePrefix + bone.name, bone.parent, {skeleton.Offset(model.nodes.size())}});
        for (const MeshDraft& draft : drafts) AddPart(draft);
        AddClips();
        if (model.parts.empty() && model.clips.empty()) Refuse(recipe.place, "nothing is left of this model");
        // The model is a member, so it is moved out explicitly, and a baker can bake only once.
        return std::move(model);
    }

private:
    // Decals, plain bodies and sculptures with a count of their own are paid for first; the other
    // sculptures split the rest. With 1000 triangles, 100 in decals and 300 in plain bodies, 600
    // are spare: sculptures of area 1 and 4 weigh 1 and 2.46, and get 173 and 426.
    void SpendTriangles() {
        int spare = recipe.triangles;
        float shares = 0.f;
        const auto shareOf = [&](std::size_t body) { return std::pow(surfaces[body].Area(), AreaPower); };
        for (const Decal& decal : layout.decals)
            spare -= static_cast<int>(DrawingOf(decal, Expression::Neutral).triangles.size());
        for (std::size_t index = 0; index < surfaces.size(); ++index) {
            const Body& body = layout.bodies[index];
            spare -= body.sculpted ? body.triangles.value_or(0) : static_cast<int>(surfaces[index].triangles.size());
            if (body.sculpted && !body.triangles) shares += shareOf(index);
        }
        for (std::size_t index = 0; index < surfaces.size(); ++index) {
            const Body& body = layout.bodies[index];
            if (!body.sculpted) continue;
            // The area is read before this body is simplified, so it is the same one that went
            // into `shares`.
            const int count = body.triangles ? *body.triangles : static_cast<int>(spare * shareOf(index) / shares);
            if (!body.triangles && count < FewestTriangles)
                Refuse(body.place, "the other parts take {} of the model's {} triangles, which leaves too few for this",
                       recipe.triangles - spare, recipe.triangles);
            Simplify(surfaces[index], count);
        }
    }

    /// Parts on bones, or in another mesh, may move away and bare what they covered.
    Surface Shown(std::size_t body) const {
        if (!skeleton.Bones().empty()) return surfaces[body];
        std::vector<const Surface*> covers;
        for (std::size_t other = 0; other < surfaces.size(); ++other) {
            const Body& cover = layout.bodies[other];
            // Sculptures can be covered, but don't count as covers themselves.
            if (other != body && !cover.sculpted && cover.mesh == layout.bodies[body].mesh)
                covers.push_back(&surfaces[other]);
        }
        return Unburied(surfaces[body], covers);
    }

    // The reference points into `drafts` and is good only until the next draft is added, so
    // callers use it at once. One mesh can't have two materials.
    MeshDraft& DraftFor(const std::string& mesh, const std::string& material, const SourcePlace& place) {
        MeshDraft* draft = base::Find(drafts, mesh, &MeshDraft::name);
        if (draft && draft->material != material)
            Refuse(place, "the mesh \"{}\" has the material \"{}\"", mesh, draft->material);
        return draft ? *draft : drafts.emplace_back(mesh, material);
    }

    std::vector<Surface> Lay(const Decal& decal) const {
        const DecalRecipe& kind = decal.part->decal;
        Surface target;
        for (std::size_t body = decal.firstBody; body < decal.endBody; ++body) target.Append(surfaces[body]);
        const auto projector = Projector::Aim(target, decal.toModel, !kind.patch);
        if (!projector) Refuse(decal.part->place, "this decal misses the parts that are listed before it");

        // z is left out because it counts layers and is no length.
        const float size = glm::length(DrawingOf(decal, Expression::Neutral).Extent().Size() * Vec3(1.f, 1.f, 0.f));
        // Counts the decals listed earlier whose origins are nearer than this one's size in the
        // model. The pointer range works only if `decal` is an element of `layout.decals`, not a
        // copy. With two such neighbours, a drawing .2 across and a `lift` of 1, the lift is .002
        // + 2 × .00025 = .0025.
        const auto earlier = std::count_if(layout.decals.data(), &decal, [&](const Decal& other) {
            return glm::distance(other.toModel[3], decal.toModel[3]) < size * glm::length(decal.toModel[0]);
        });
        const float lift =
            std::max(size * (kind.patch ? PatchLift : DecalLift), LeastLift) * kind.lift + LaterDecalLift * earlier;

        std::vector<Surface> expressions;
        for (int expression = 0; expression < (kind.Expressive() ? ExpressionCount : 1); ++expression)
            expressions.push_back(
                projector->Project(DrawingOf(decal, static_cast<Expression>(expression)), lift, size * LayerLift));
        if (kind.HasOwnColors()) return expressions;

        // The coat runs from 0 at the bottom of the flat drawing to 1 at its top, however the
        // surface bends it. This pairs vertices by index, so projecting must keep their order.
        const Surface flat = DrawingOf(decal, Expression::Neutral);
        const Bounds frame = flat.Extent();
        for (std::size_t index = 0; index < flat.vertices.size(); ++index)
            decal.coat.Apply(expressions.front().vertices[index],
                             engine::InverseLerp(frame.min.y, frame.max.y, flat.vertices[index].position.y));
        return expressions;
    }

    void AddPart(const MeshDraft& draft) {
        if (base::Contains(model.nodes, draft.name, &engine::Model::Node::name))
            Refuse(recipe.place, "\"{}\" names both a bone and a mesh", draft.name);
        // `node` is the index that the node added at the end of this method will get, so no other
        // node may be added in between.
        engine::Model::Part part{.node = model.nodes.size(),
                                 .mesh = draft.Finish(!skeleton.Bones().empty(), glm::length(extent.Size())),
                                 .material = std::make_shared<engine::Material>(),
                                 .castShadows = draft.HasSolids()};
        part.material->SetPath(draft.material);
        // The part lists the bones in node order, each with a bind pose that takes a vertex from
        // model space to the bone: with a bone at height 1, a vertex at 1.2 lies at .2.
        for (const Skeleton::Bone& bone : skeleton.Bones()) {
            part.bones.push_back(part.bones.size());
            part.mesh->bindPoses.push_back(engine::BonePose{-bone.position}.Matrix());
        }
        model.nodes.push_back({.name = draft.name});
        model.parts.push_back(std::move(part));
    }

    void AddClips() {
        if (skeleton.Bones().empty()) return;
        const float rootHeight = skeleton.Bones().front().position.y;
        // A root on the ground tells nothing about the hips, so half the height of the model's top
        // stands in: .9 for a top at 1.8.
        const float hipHeight = rootHeight > 0.f ? rootHeight : std::max(extent.max.y, 0.f) / 2.f;
        for (const auto& [name, clipRecipe] : recipe.clips) {
            engine::AnimationClip clip = BakeClip(name, clipRecipe, skeleton, hipHeight);
            if (!clip.tracks.empty()) model.clips.push_back(std::move(clip));
        }
    }

    const Located<ModelRecipe>& recipe;
    // The layout is built from the skeleton, so the skeleton must be declared before it.
    Skeleton skeleton;
    Layout layout;
    Bounds extent;
    /// One for each body.
    std::vector<Surface> surfaces;
    std::vector<MeshDraft> drafts;
    engine::Model model;
};

}  // namespace

engine::Model BakeModel(const Located<ModelRecipe>& recipe) {
    return Baker(recipe).Bake();
}

}  // namespace bake
