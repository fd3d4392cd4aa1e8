/*
 * Bakes recipes for models and examines the meshes, bones and clips of the loaded result. Recipes
 * are written under one name, Sample, so a new one replaces the last, and the finished model is
 * read back through the engine's loader. Geometry is checked by measures such as volume, bounds
 * and the side of a plane rather than by comparing with stored meshes. Further tests hold the bake
 * to repeating itself and the loader to refusing cut files, and pass the models to an outside
 * validator.
 */
#include "engine/models/Model.h"

#include <cstdlib>
#include <set>

#include "bake/BakeTest.h"
#include "base/Lists.h"

namespace {

using namespace engine;
using testing::HasSubstr;

// Bones name their parent first and then their place. Just the right leg is written; the left one,
// bones included, comes from mirroring.
constexpr std::string_view Walker = R"(
bones:
  Hips: [0, 0.5, 0]
  Thigh.R: [Hips, 0.15, 0.5, 0]
  Knee.R: [Thigh.R, 0.15, 0.28, 0.02]
  Foot.R: [Knee.R, 0.15, 0.05, 0]
triangles: 1200
parts:
  - sculpt:
      - {ball: 0.3, at: [0, 0.7, 0]}
      - {tube: [[0.15, 0.5, 0, 0.07], [0.15, 0.05, 0, 0.05]], bone: [Thigh, Knee, Foot], mirror: true}
  - {eye: {}, at: [0.1, 0.7, 0.3], mirror: true}
  - {patch: [0.2, 0.1], at: [0, 0.85, 0.3], mesh: Overlay}
clips:
  Walk:
    loop: true
    pose: {Hips: {move: [0, -0.1, 0]}}
    gait: {feet: {Foot: 0}, stride: 0.6}
    waves: [{bone: Hips, turn: [5, 10, 5], move: [0, 0.05, 0]}]
)";

class ModelBakeTest : public test::BakeTest {
protected:
    std::shared_ptr<Model> BakeModel(std::string_view recipe) const {
        Source("models/Sample.yaml", recipe);
        EXPECT_EQ(Faults(), "");
        return Model::Load(Baked("models/Sample.glb")).value();
    }

    static const Mesh& MeshNamed(const Model& model, std::string_view name) {
        return *base::Find(model.parts, name, [&](auto& part) -> auto& { return model.nodes[part.node].name; })->mesh;
    }
};

/// Negative when it is inside out; it depends on `origin` when it has holes.
float Volume(const Mesh& mesh, const Vec3& origin) {
    float volume = 0.f;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int index) { return mesh.positions[mesh.indices[i + index]] - origin; };
        // A triangle and the origin span a tetrahedron, whose signed volume is this sixth. In a
        // closed mesh the parts outside it cancel, wherever the origin lies.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6.f;
    }
    return volume;
}

TEST_F(ModelBakeTest, EachShapeIsTheSameClosedSolidMeshedOrSculpted) {
    for (const std::string_view shape : {
             "ball: [0.5, 0.3, 0.4]",
             "box: [1, 0.6, 0.4], round: 0.05, taper: [0.5, 1]",
             "rock: 0.5",
             "cone: [0.4, 1]",
             "cylinder: [0.4, 1], round: 0.05",
             "torus: [0.4, 0.15], steps: 8",
             "lathe: [[0.5, 0], [0.4, 0.5], [0.2, 1]], wall: 0.1, arc: 200",
             "loft: [[1, 0.2, 0.3, 0.2], [0.5, 0.4, 0.2, 0], [0, 0.5, 0.4, 0]]",
             "tube: [[0, 0, 0, 0.2], [0.2, 0.5, 0, 0.15], [0, 1, 0.3, 0.05]], flat: 0.6",
             "prism: [[0, 0], [1, 0], [1, 0.3], [0.3, 0.3], [0.3, 1], [0, 1]], thickness: 0.2, bend: 60, divisions: 8",
             "sheet: [[0, 0], [0.3, 0.4], [0, 1, sharp]], symmetric: true, thickness: 0.3",
             "roof: [2, 1, 1], thickness: 0.2, sag: 0.1",
         }) {
        SCOPED_TRACE(shape);
        const auto model = BakeModel(fmt::format(
            "{{sides: 32, parts: [{{{0}, mesh: Meshed, mirror: true}}, {{sculpt: [{{{0}}}], cell: 0.025}}]}}", shape));
        const Mesh& meshed = MeshNamed(*model, "Meshed");
        const float sculpted = Volume(MeshNamed(*model, "Body"), {});
        // The mirrored twin doubles the volume, hence the half. Were the twin inside out, the two
        // would cancel to about nothing.
        EXPECT_NEAR(Volume(meshed, {}) / 2.f, sculpted, .4f * sculpted);
        EXPECT_NEAR(Volume(meshed, {}), Volume(meshed, {3.f, 5.f, 7.f}), 1e-3f);
    }
}

TEST_F(ModelBakeTest, FacesBuriedInAnotherPartAreLeftOutUnlessItCanMoveAway) {
    const auto triangles = [&](std::string_view head, std::string_view wall) {
        const auto model = BakeModel(fmt::format("{}\nparts: [{{box: 0.2, at: [0, 0, 1]}}, {{{}}}]", head, wall));
        return MeshNamed(*model, "Body").indices.size() / 3;
    };
    // The small box spans 0.9 to 1.1 in z and the wall ends at 1, so its back face, two triangles,
    // is buried. A wall of 1.8 ends at 0.9 and buries nothing.
    EXPECT_EQ(triangles("", "box: 2"), 10 + 12);
    EXPECT_EQ(triangles("", "box: 1.8"), 12 + 12) << "it only touches";
    // The lid is a mesh of its own and may move away, so the small box keeps its 12; bones have
    // the same effect.
    EXPECT_EQ(triangles("", "box: 2, mesh: Lid"), 12);
    EXPECT_EQ(triangles("bones: {Root: [0, 0, 0]}", "box: 2"), 12 + 12);
}

TEST_F(ModelBakeTest, PaintKeepsACrispBorderWithinTheBudget) {
    const auto model = BakeModel(R"(
        triangles: 150
        parts: [{sculpt: [{ball: 1, color: "#ff0000"}, {beyond: [0, 1, 0], at: [0, 0.3, 0], paint: "#0000ff"}]}])");
    const Mesh& mesh = *model->parts[0].mesh;
    EXPECT_LE(mesh.indices.size(), 150 * 3);
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        // A triangle's first corner, found by i - i % 3, sets the colour to expect. The other
        // corners must agree, or the colour would blend across the border at height 0.3.
        const bool blue = mesh.colors[mesh.indices[i - i % 3]].b > .5f;
        EXPECT_EQ(mesh.colors[mesh.indices[i]].b > .5f, blue);
        EXPECT_GE((mesh.positions[mesh.indices[i]].y - .3f) * (blue ? 1.f : -1.f), -1e-3f);
    }
}

TEST_F(ModelBakeTest, PiecesTakeVariablesAndRecipesBuildOnOthers) {
    Source("models/_Post.yaml",
           "{let: {height: 1}, parts: [{box: [$width, $height, $width], at: [0, $height / 2, 0]}]}");
    Source("models/_Fence.yaml", "{let: {width: 1}, parts: [{piece: _Post, with: {height: -(1 - $width) * 5 + 6}}]}");
    const Bounds bounds =
        BakeModel("{use: _Fence, let: {width: 0.2}, parts: [{piece: _Post, repeat: 3, step: {at: [1, 0, 0]}}]}")
            ->RestBounds();
    // With a width of 0.2 the height comes to -(1 - 0.2) * 5 + 6 = 2. The repeated posts stand at
    // 0, 1 and 2, and half a width on either side gives -0.1 and 2.1.
    EXPECT_LT(glm::distance(bounds.min, {-.1f, 0.f, -.1f}), 1e-4f);
    EXPECT_LT(glm::distance(bounds.max, {2.1f, 2.f, .1f}), 1e-4f);
}

TEST_F(ModelBakeTest, MirroredPartsFollowTheLeftBonesAndFacesHaveExpressions) {
    const auto model = BakeModel(Walker);
    const Mesh& body = MeshNamed(*model, "Body");
    for (std::size_t vertex = 0; vertex < body.positions.size(); ++vertex) {
        // Below 0.3 there is nothing but the legs, as the ball ends at 0.4.
        if (body.positions[vertex].y > .3f) continue;
        // A vertex counts bones in its part's list, which in turn holds indices of nodes.
        const std::size_t bone = model->parts[1].bones[body.skin[vertex].bones[0]];
        EXPECT_THAT(model->nodes[bone].name, testing::EndsWith(body.positions[vertex].x > 0.f ? ".R" : ".L"));
    }

    std::vector<std::string> shapes;
    for (const BlendShape& shape : model->parts[0].mesh->blendShapes) shapes.push_back(shape.name);
    EXPECT_THAT(shapes, testing::ElementsAre("Blink", "Happy", "Angry", "Sad", "Wide"));
    EXPECT_THAT(MeshNamed(*model, "Overlay").uvs, testing::IsSupersetOf({Vec2(0.f), Vec2(1.f)}));
}

TEST_F(ModelBakeTest, CoarserLevelsOfDetailUseTheFirstVertices) {
    const auto model = BakeModel(Walker);
    EXPECT_GE(MeshNamed(*model, "Body").lods.size(), 2u);
    for (const Model::Part& part : model->parts) {
        const Mesh& mesh = *part.mesh;
        std::set<std::uint32_t> coarser;
        // From the coarsest level to the finest, the set gathers the vertices in use. If 10 are
        // used so far and the highest index is 9, they are exactly the first ten.
        for (int level = static_cast<int>(mesh.lods.size()); level >= 0; --level) {
            const std::span<const std::uint32_t> indices = mesh.IndicesAt(level);
            coarser.insert(indices.begin(), indices.end());
            EXPECT_LT(std::ranges::max(indices), coarser.size()) << model->nodes[part.node].name << " at " << level;
        }
    }
}

TEST_F(ModelBakeTest, APlantedFootMovesWithTheGround) {
    const auto model = BakeModel(Walker);
    const AnimationClip walk = *model->FindClip("Walk");
    const std::size_t foot = base::Find(model->nodes, "Foot.R", &Model::Node::name) - model->nodes.data();
    // The loop overwrites the model's rest poses, so tracks fall back on this untouched copy.
    const Model rest = *model;
    for (const float time : {0.f, .13f, .3f, .45f}) {
        for (const auto& track : walk.tracks)
            model->nodes[track.node].rest = track.At(time, rest.nodes[track.node].rest);
        // The clip walks on the spot, so a planted foot slides backwards; adding the way the body
        // has gone must bring it to one fixed place.
        const Vec3 onGround = Vec3(model->RestMatrix(foot)[3]) + Axis::Forward * walk.stride * time;
        EXPECT_LT(glm::distance(onGround, {.15f, .05f, .15f}), .003f) << time;
    }
}

TEST_F(ModelBakeTest, BadRecipesAreRefusedWithTheirLine) {
    for (const auto& [part, reason] : std::map<std::string_view, std::string_view>{
             {"{ball: 1, colour: red}", "unknown field \"colour\""},
             {"{ball: 1, box: 1}", "a part is one shape"},
             {"{ball: 0}", "above zero"},
             {"{ball: $size}", "no variable \"size\""},
             {"{ball: $one / 0}", "cannot be worked out"},
             {"{ball: 1, bone: Tail}", "no bone \"Tail\""},
             {"{piece: Sample}", "contains itself"},
             {"{eye: {}}", "misses"},
             {"{sculpt: [{ball: 0.1}, {ball: 1, cut: true}]}", "nothing is left"},
         }) {
        Source("models/Sample.yaml", fmt::format("let: {{one: 1}}\nparts:\n  - {}", part));
        EXPECT_THAT(Faults(), testing::AllOf(HasSubstr("models/Sample.yaml:3"), HasSubstr(reason)));
    }
    Source("models/Sample.yaml", "parts: [{ball: 1, material: Velvet}]");
    EXPECT_THAT(Faults(), HasSubstr("Velvet"));
}

TEST_F(ModelBakeTest, TheSameRecipeGivesTheSameBytesAndDamagedOnesAreErrors) {
    BakeModel(Walker);
    const std::string glb = Baked("models/Sample.glb");
    // Without its cache the second bake has to work again, not just hand back the first result.
    std::filesystem::remove_all(settings.cache);
    BakeModel(Walker);
    EXPECT_TRUE(Baked("models/Sample.glb") == glb);

    for (std::size_t length = 0; length < glb.size(); length += glb.size() / 20)
        EXPECT_FALSE(Model::Load(glb.substr(0, length)));
    // Any number in its description may be wrong. That need not be noticed, but must do no harm.
    const std::size_t description = glb.find(std::string_view("BIN\0", 4));
    // The description ends where the chunk marked BIN begins, the zero being part of the mark.
    for (std::size_t at = 0; at < description; at += 7) {
        std::string altered = glb;
        // The old character is tested while a 9 takes its place; where it was no digit, nothing is
        // loaded.
        if (std::isdigit(static_cast<unsigned char>(std::exchange(altered[at], '9'))))
            std::ignore = Model::Load(altered);
    }

    Source("models/HandMade.glb", glb.substr(0, glb.size() / 2));
    EXPECT_THAT(Faults(), HasSubstr("models/HandMade.glb"));
}

TEST_F(ModelBakeTest, EveryModelPassesTheValidator) {
    BakeModel(Walker);
    const std::string command =
        fmt::format("node '{}' '{}' '{}'", TIRVAST_MODEL_VALIDATOR, (settings.baked / "models").string(),
                    (settings.bases[0] / "models").string());
    // The command covers both the Walker and the game's own baked models, and ends with 0 if it
    // accepts them.
    EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
