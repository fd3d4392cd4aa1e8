/*
 * Turns the bytes of a GLB into a Model. ReadGlb lets tinygltf parse the container while leaving
 * pictures undecoded, then hands the result to Reader. Reader walks the scene's node tree first
 * and notes in nodeOf where each node went; parts, skins and clips are read afterwards, because
 * they find their nodes through that table. Points, rotations, triangles and colours pass through
 * GltfSpace on the way in. Helpers throw on damaged input, and ReadGlb turns the exception into a
 * failed Result.
 */
#include "engine/models/Gltf.h"

#include <numeric>

#include <glm/gtc/type_ptr.hpp>

#include "base/Lists.h"
#include "engine/assets/Assets.h"
#include "engine/models/GltfAccessors.h"
#include "engine/models/GltfSpace.h"

namespace engine {
namespace {

using GltfSpace::Mirrored;
using Attributes = std::map<std::string, int>;

constexpr std::size_t MostBones = 256;
// Bounds the recursion of ReadNode, so that a deeply nested file cannot exhaust the stack.
constexpr int DeepestTree = 200;

// Carries a failed Result over to the exceptions used in this file, so that it too ends in
// ReadGlb's catch.
template <class T>
T OrDamaged(base::Result<T> result) {
    if (!result) throw DamagedGltf(result.error().message);
    return std::move(*result);
}

// A missing key gives a shared empty value, which is neither a number nor an object and has an
// array length of 0. Callers can therefore query the result without first asking whether the key
// exists.
const tinygltf::Value& Extra(const tinygltf::Value& extras, const std::string& key) {
    static const tinygltf::Value none;
    return extras.Has(key) ? extras.Get(key) : none;
}

float NumberExtra(const tinygltf::Value& extras, const std::string& key) {
    const tinygltf::Value& value = Extra(extras, key);
    return value.IsNumber() ? static_cast<float>(value.GetNumberAsDouble()) : 0.f;
}

Vec3 PointOf(const Vec4& element) {
    return Mirrored(Vec3(element));
}

// glTF stores x, y, z, w while the constructor takes w first. Stored rotations may be rounded, so
// the length is brought back to 1 before mirroring.
Quat RotationOf(const Vec4& element) {
    return Mirrored(glm::normalize(Quat(element.w, element.x, element.y, element.z)));
}

// A node gives its pose as a matrix or as separate parts. From a matrix, column 3 is the position,
// columns 2 and 1 are forward and up for the rotation, and the column lengths are the scale.
// Separate parts, where present, take precedence.
BonePose RestOf(const tinygltf::Node& node) {
    BonePose rest;
    if (node.matrix.size() == 16) {
        const Mat4 matrix = Mirrored(Mat4(glm::make_mat4(node.matrix.data())));
        rest = {matrix[3],
                LookRotation(matrix[2], matrix[1]),
                {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])}};
    }
    if (node.translation.size() == 3) rest.position = Mirrored(Vec3(glm::make_vec3(node.translation.data())));
    if (node.rotation.size() == 4) rest.rotation = RotationOf(glm::make_vec4(node.rotation.data()));
    // Scale is not mirrored: flipping x before and after a scale cancels out, so (2, 1, 1) stays
    // (2, 1, 1).
    if (node.scale.size() == 3) rest.scale = glm::make_vec3(node.scale.data());
    return rest;
}

// Reads one file into one new model. It borrows the parsed file, which must outlive it, while the
// model is shared and lives on.
class Reader {
public:
    explicit Reader(const tinygltf::Model& file) : file(file), nodeOf(file.nodes.size()) {}

    std::shared_ptr<Model> Read() {
        // A file that names no default scene has -1 here, and its first scene is taken. The whole
        // tree must be read before parts and clips, since a skin may use a node that comes later
        // than its mesh.
        for (const int root : GltfItem(file.scenes, std::max(file.defaultScene, 0)).nodes) ReadNode(root, {}, 0);
        // Runs over the file's nodes, not the model's, because ReadParts adds to the latter. Nodes
        // outside the scene have no entry and are skipped.
        for (std::size_t index = 0; index < nodeOf.size(); ++index) {
            if (nodeOf[index] && file.nodes[index].mesh >= 0) ReadParts(file.nodes[index], *nodeOf[index]);
        }
        for (const tinygltf::Animation& animation : file.animations) model->clips.push_back(ReadClip(animation));
        return model;
    }

private:
    // Adds a node before its children, so a parent's index is lower than theirs; WriteNode depends
    // on that order. The entry in nodeOf is set before descending, so a node reached twice,
    // through a cycle or a second parent, is refused.
    void ReadNode(int index, std::optional<std::size_t> parent, int depth) {
        const tinygltf::Node& node = GltfItem(file.nodes, index);
        ExpectInGltf(!nodeOf[index] && depth < DeepestTree, "its nodes do not form a tree");
        nodeOf[index] = model->nodes.size();
        model->nodes.push_back({node.name, parent, RestOf(node)});
        for (const int child : node.children) ReadNode(child, nodeOf[index], depth + 1);
    }

    // Translates a node index of the file into one of the model. An index of -1, as for a channel
    // without a target, fails in GltfItem.
    std::size_t NodeOf(int index) const {
        ExpectInGltf(GltfItem(nodeOf, index).has_value(), "it uses a node outside its scene");
        return *nodeOf[index];
    }

    // Makes one part of each primitive. The mere presence of "shadowless" turns shadows off,
    // whatever its value.
    void ReadParts(const tinygltf::Node& node, std::size_t own) {
        const tinygltf::Mesh& source = GltfItem(file.meshes, node.mesh);
        for (const tinygltf::Primitive& primitive : source.primitives) {
            Model::Part part{
                own, ReadMesh(primitive), ReadMaterial(primitive.material), {}, !source.extras.Has("shadowless")};
            ReadBlendShapes(primitive, Extra(source.extras, "targetNames"), *part.mesh);
            if (node.skin >= 0) ReadSkin(GltfItem(file.skins, node.skin), primitive.attributes, part);
            part.mesh->Changed();
            // The first primitive stays on the mesh's own node. Each later one gets a child node
            // with a default pose, so no two parts share a node: the second primitive of "Body"
            // goes to "Body1".
            if (&primitive != source.primitives.data()) {
                part.node = model->nodes.size();
                model->nodes.push_back(
                    {fmt::format("{}{}", node.name, &primitive - source.primitives.data()), own, {}});
            }
            model->parts.push_back(std::move(part));
        }
    }

    /// Empty, or `count` elements.
    std::vector<Vec4> Attribute(const Attributes& attributes, const std::string& name, std::size_t count) const {
        if (!attributes.contains(name)) return {};
        std::vector<Vec4> elements = ReadAccessor(file, attributes.at(name));
        // Callers index these lists by vertex alongside the positions, which is sound only if the
        // lengths match.
        ExpectInGltf(elements.size() == count, "a mesh's lists differ in length");
        return elements;
    }

    // Without an accessor the vertices are taken in order: six of them give 0 to 5, which
    // rewinding turns into 0, 2, 1 and 3, 5, 4.
    std::vector<std::uint32_t> Triangles(int accessor, std::size_t vertexCount) const {
        std::vector<std::uint32_t> indices(vertexCount);
        std::iota(indices.begin(), indices.end(), 0);
        if (accessor >= 0) indices = ReadIndices(file, accessor, vertexCount);
        ExpectInGltf(indices.size() % 3 == 0, "a triangle lacks a corner");
        return GltfSpace::Rewound(std::move(indices));
    }

    std::shared_ptr<Mesh> ReadMesh(const tinygltf::Primitive& primitive) const {
        const Attributes& attributes = primitive.attributes;
        ExpectInGltf(primitive.mode == TINYGLTF_MODE_TRIANGLES && attributes.contains("POSITION"),
                     "a mesh is not made of triangles");
        auto mesh = std::make_shared<Mesh>();
        // Positions come first, because their count is the length that the other vertex lists and
        // the bound on indices are checked against.
        for (const Vec4& at : ReadAccessor(file, attributes.at("POSITION"))) mesh->positions.push_back(PointOf(at));
        const std::size_t count = mesh->positions.size();
        for (const Vec4& normal : Attribute(attributes, "NORMAL", count)) mesh->normals.push_back(PointOf(normal));
        for (const Vec4& uv : Attribute(attributes, "TEXCOORD_0", count))
            mesh->uvs.push_back(GltfSpace::UpsideDown(uv));
        for (const Vec4& color : Attribute(attributes, "COLOR_0", count))
            mesh->colors.push_back(GltfSpace::FromLinear(color));
        for (const Vec4& glow : Attribute(attributes, "_GLOW", count)) mesh->glows.push_back(glow.x);
        mesh->indices = Triangles(primitive.indices, count);
        if (mesh->normals.empty()) mesh->RecalculateNormals();

        // Each level of detail is an object in the primitive's extras, holding the number of an
        // index accessor and an error. It reuses the mesh's vertices, so its indices have the same
        // bound.
        const tinygltf::Value& lods = Extra(primitive.extras, "lods");
        for (int level = 0; level < static_cast<int>(lods.ArrayLen()); ++level) {
            const tinygltf::Value& lod = lods.Get(level);
            const tinygltf::Value& indices = Extra(lod, "indices");
            ExpectInGltf(indices.IsInt(), "a level of detail has no triangles");
            mesh->lods.push_back({Triangles(indices.GetNumberAsInt(), count), NumberExtra(lod, "error")});
        }
        return mesh;
    }

    // Pairs targets with names by position, so a target beyond the last name is dropped, and
    // without names there are no shapes.
    void ReadBlendShapes(const tinygltf::Primitive& primitive, const tinygltf::Value& names, Mesh& mesh) const {
        for (std::size_t index = 0; index < std::min(primitive.targets.size(), names.ArrayLen()); ++index) {
            BlendShape& shape = mesh.blendShapes.emplace_back(names.Get(static_cast<int>(index)).Get<std::string>());
            const auto moves = Attribute(primitive.targets[index], "POSITION", mesh.positions.size());
            const auto turns = Attribute(primitive.targets[index], "NORMAL", mesh.positions.size());
            for (std::uint32_t vertex = 0; vertex < moves.size(); ++vertex) {
                const Vec3 move = PointOf(moves[vertex]), turn = turns.empty() ? Vec3() : PointOf(turns[vertex]);
                // The file lists all vertices, but a shape keeps just those that move. Mirroring
                // turns an x of 0 into -0, which still equals 0 here.
                if (move != Vec3(0.f)) shape.offsets.push_back({vertex, move, turn});
            }
        }
    }

    // Fills the mesh's bind poses and the part's bones in the same order, so that a vertex's bone
    // number picks from both.
    void ReadSkin(const tinygltf::Skin& skin, const Attributes& attributes, Model::Part& part) const {
        Mesh& mesh = *part.mesh;
        const auto columns = ReadAccessor(file, skin.inverseBindMatrices);
        const auto joints = Attribute(attributes, "JOINTS_0", mesh.positions.size());
        const auto weights = Attribute(attributes, "WEIGHTS_0", mesh.positions.size());
        ExpectInGltf(skin.joints.size() <= MostBones && columns.size() >= 4 * skin.joints.size() && !joints.empty() &&
                         !weights.empty(),
                     "a skin is incomplete, or has too many bones");
        for (const int joint : skin.joints) {
            // The number of bones added so far is also the index of this joint, whose matrix takes
            // four columns: joint 2 starts at column 8. The bone must therefore be added after
            // this line.
            const Vec4* first = &columns[4 * part.bones.size()];
            mesh.bindPoses.push_back(Mirrored(Mat4(first[0], first[1], first[2], first[3])));
            part.bones.push_back(NodeOf(joint));
        }
        for (std::size_t vertex = 0; vertex < joints.size(); ++vertex) {
            const Vec4& bones = joints[vertex];
            // Clamping changes a vector with any bone out of range, so one comparison tests all
            // four. With three joints, bone 3 would be clamped to 2 and refused.
            ExpectInGltf(
                bones == glm::clamp(bones, 0.f, static_cast<float>(skin.joints.size()) - 1.f) && !skin.joints.empty(),
                "a vertex follows a bone that is not there");
            mesh.skin.push_back({bones, weights[vertex]});
        }
    }

    // Tries three sources in turn. A material marked "asset", as WriteGlb marks its own, must load
    // by name or the reading fails. Otherwise an asset of that name is used if there is one, and
    // failing that a material is built from the file's colour and picture.
    std::shared_ptr<Material> ReadMaterial(int index) const {
        const tinygltf::Material source = index < 0 ? tinygltf::Material() : GltfItem(file.materials, index);
        if (source.extras.Has("asset")) return OrDamaged(Assets::Load<Material>(source.name));
        if (auto named = Assets::Find<Material>(source.name)) return named;

        auto material = Material::Create("Lit", source.alphaMode == "BLEND" ? Blend::Alpha : Blend::Opaque);
        const auto& surface = source.pbrMetallicRoughness;
        if (surface.baseColorFactor.size() == 4)
            material->Set("_BaseColor", GltfSpace::FromLinear(glm::make_vec4(surface.baseColorFactor.data())));
        if (source.doubleSided) material->cull = Cull::None;
        if (surface.baseColorTexture.index < 0) return material;

        // The texture names its image, whose bytes are still an encoded PNG because KeepImageBytes
        // stored them untouched.
        const auto& png = GltfItem(file.images, GltfItem(file.textures, surface.baseColorTexture.index).source).image;
        material->texture =
            OrDamaged(Texture::FromPng(std::string(png.begin(), png.end()), {.repeat = true, .mipmaps = true}));
        return material;
    }

    template <class T>
    void ReadKeyframes(const tinygltf::AnimationSampler& sampler, Keyframes<T>& keys, auto convert) const {
        // Starts afresh, so a second channel for the same node and path replaces the first instead
        // of adding to it.
        keys = {};
        for (const Vec4& time : ReadAccessor(file, sampler.input)) keys.times.push_back(time.x);
        const std::vector<Vec4> values = ReadAccessor(file, sampler.output);
        // A spline has a tangent on either side of each value.
        const std::size_t step = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        // With a step of 3 this starts at 1 and takes values 1, 4, 7, skipping the tangents; with
        // a step of 1 it takes them all from 0.
        for (std::size_t i = step / 2; i < values.size(); i += step) keys.values.push_back(convert(values[i]));
        // ReadClip relies on this: the last time exists and is the latest. Equal neighbouring
        // times are allowed.
        ExpectInGltf(
            !keys.times.empty() && keys.times.size() == keys.values.size() && std::ranges::is_sorted(keys.times),
            "a clip's keys are out of order");
    }

    // Gathers the channels of a node into one track, which is looked up anew for each channel,
    // since adding a track may move the others. The clip lasts until its latest key: positions
    // ending at 1.2 and rotations at 1.5 give 1.5 seconds.
    AnimationClip ReadClip(const tinygltf::Animation& animation) const {
        AnimationClip clip{.name = animation.name, .stride = NumberExtra(animation.extras, "stride")};
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const std::size_t node = NodeOf(channel.target_node);
            auto* track = base::Find(clip.tracks, node, &AnimationClip::Track::node);
            if (!track) track = &clip.tracks.emplace_back(AnimationClip::Track{.node = node});
            const auto& sampler = GltfItem(animation.samplers, channel.sampler);
            if (channel.target_path == "translation") ReadKeyframes(sampler, track->positions, PointOf);
            if (channel.target_path == "rotation") ReadKeyframes(sampler, track->rotations, RotationOf);
            if (channel.target_path == "scale") ReadKeyframes(sampler, track->scales, [](Vec4 v) { return Vec3(v); });
            for (const auto* times : {&track->positions.times, &track->rotations.times, &track->scales.times}) {
                if (!times->empty()) clip.seconds = std::max(clip.seconds, times->back());
            }
        }
        return clip;
    }

    const tinygltf::Model& file;
    // For each node of the file, its index in the model, or empty if the scene has not reached it.
    std::vector<std::optional<std::size_t>> nodeOf;
    std::shared_ptr<Model> model = std::make_shared<Model>();
};

// Stands in for tinygltf's image decoder and keeps the encoded bytes, so a picture is decoded only
// when ReadMaterial needs it.
bool KeepImageBytes(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                    int size, void*) {
    image->image.assign(bytes, bytes + size);
    return true;
}

}  // namespace

// The try block spans the whole body, so exceptions from tinygltf, the Reader or the standard
// library end as a failed Result alike.
base::Result<std::shared_ptr<Model>> ReadGlb(std::string_view glb) try {
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(KeepImageBytes, nullptr);
    // A model is one file, and names no other.
    loader.SetFsCallbacks({});
    tinygltf::Model file;
    std::string error, warning;
    const auto* bytes = reinterpret_cast<const unsigned char*>(glb.data());
    if (!loader.LoadBinaryFromMemory(&file, &error, &warning, bytes, static_cast<unsigned>(glb.size())))
        throw DamagedGltf(error.substr(0, error.find('\n')));
    return Reader(file).Read();
} catch (const std::exception& damage) {
    return base::Fail("the model cannot be used: {}", damage.what());
}

}  // namespace engine
