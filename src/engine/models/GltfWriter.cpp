/*
 * Builds a tinygltf model in memory from a Model and serialises it as one GLB. Nodes are written
 * first and in the model's order, so that a node index means the same in both and parents, parts,
 * bones and tracks can use it unchanged. Meshes, skins and clips then pass their numbers to
 * Accessor, which appends them to a single buffer and returns the index to refer to them by.
 * Values go through the same mirroring and rewinding as in the reader, which undoes them.
 */
#include "engine/models/Gltf.h"

#include <sstream>

#include <tiny_gltf.h>

#include "engine/models/GltfSpace.h"

namespace engine {
namespace {

using GltfSpace::Mirrored;
using Extra = tinygltf::Value;

// glTF wants w last, whereas the Quat constructor takes it first.
Vec4 Xyzw(const Quat& rotation) {
    const Quat mirrored = Mirrored(rotation);
    return {mirrored.x, mirrored.y, mirrored.z, mirrored.w};
}

// Gives the Vec3 overload of Mirrored a name of its own, since an overloaded name cannot be
// deduced as a template argument.
Vec3 Point(const Vec3& point) {
    return Mirrored(point);
}

template <int N>
std::vector<double> Numbers(const Vec<N>& vector) {
    return {&vector.x, &vector.x + N};
}

// The index of the item just added, so it must be asked for before another is appended.
template <class List>
int LastIndex(const List& list) {
    return static_cast<int>(list.size()) - 1;
}

/// glTF's kind of element and kind of number for each type that is written.
template <class T>
constexpr std::pair<int, int> FormatOf{T::length(), TINYGLTF_COMPONENT_TYPE_FLOAT};
// A plain number has no length() to ask. The general form works for float vectors because
// tinygltf's constants for VEC2 to VEC4 are 2 to 4.
template <>
constexpr std::pair<int, int> FormatOf<float>{TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_FLOAT};
template <>
constexpr std::pair<int, int> FormatOf<std::uint32_t>{TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT};
template <>
constexpr std::pair<int, int> FormatOf<glm::u8vec4>{TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE};
// A matrix's length() is its 4 columns, so the general form would pass it off as a VEC4.
template <>
constexpr std::pair<int, int> FormatOf<Mat4>{TINYGLTF_TYPE_MAT4, TINYGLTF_COMPONENT_TYPE_FLOAT};

// Serves for a single model, because the file and the table of time lists grow with each call.
class Writer {
public:
    std::string Write(const Model& model) {
        file.asset.version = "2.0";
        file.asset.generator = "tirvast-bake";
        // The buffer and the scene must exist before the first node or list is written, as
        // Accessor and WriteNode refer to them directly.
        file.buffers.emplace_back();
        file.scenes.emplace_back();
        file.defaultScene = 0;
        for (const Model::Node& node : model.nodes) WriteNode(node);
        for (const Model::Part& part : model.parts) WritePart(part);
        for (const AnimationClip& clip : model.clips) WriteClip(clip);

        std::ostringstream glb;
        // The last two arguments turn pretty printing off and the binary form on.
        tinygltf::TinyGLTF().WriteGltfSceneToStream(&file, glb, false, true);
        return std::move(glb).str();
    }

private:
    // Appends a list to the buffer, with a view and an accessor of its own. The element type is
    // whatever convert returns, and convert may also be a pointer to a member, as for the skin. A
    // target of 0 leaves the view unmarked, for lists that are neither vertices nor indices.
    template <class List, class Convert = std::identity>
    int Accessor(const List& list, int target, Convert convert = {}) {
        using Element = std::remove_cvref_t<std::invoke_result_t<Convert, decltype(list.front())>>;
        std::vector<unsigned char>& bytes = file.buffers.front().data;
        tinygltf::BufferView& view = file.bufferViews.emplace_back();
        view.buffer = 0;
        // No padding is needed: the element types in FormatOf are multiples of 4 bytes, so each
        // view starts on one. Three Vec3s fill 36 bytes, and the next view starts 36 further on.
        view.byteOffset = bytes.size();
        view.byteLength = list.size() * sizeof(Element);
        view.target = target;
        for (const auto& item : list) {
            const auto element = std::bit_cast<std::array<unsigned char, sizeof(Element)>>(std::invoke(convert, item));
            bytes.insert(bytes.end(), element.begin(), element.end());
        }

        tinygltf::Accessor& accessor = file.accessors.emplace_back();
        accessor.bufferView = LastIndex(file.bufferViews);
        accessor.count = list.size();
        std::tie(accessor.type, accessor.componentType) = FormatOf<Element>;
        return LastIndex(file.accessors);
    }

    int Positions(const std::vector<Vec3>& positions) {
        const int index = Accessor(positions, TINYGLTF_TARGET_ARRAY_BUFFER, Point);
        // glTF requires bounds for positions. They are taken after mirroring, which swaps the ends
        // of x: -1 to 3 becomes -3 to 1.
        Bounds bounds;
        for (const Vec3& position : positions) bounds.Include(Point(position));
        file.accessors.back().minValues = Numbers(bounds.min);
        file.accessors.back().maxValues = Numbers(bounds.max);
        return index;
    }

    int Triangles(const std::vector<std::uint32_t>& indices) {
        return Accessor(GltfSpace::Rewound(indices), TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    }

    // Leaves out what equals glTF's defaults. A parent must come before its children in the model,
    // because a child adds its index to the parent's entry, which has to be there already.
    void WriteNode(const Model::Node& source) {
        tinygltf::Node& node = file.nodes.emplace_back();
        node.name = source.name;
        if (source.rest.position != Vec3(0.f)) node.translation = Numbers(Point(source.rest.position));
        if (source.rest.rotation != NoRotation) node.rotation = Numbers(Xyzw(source.rest.rotation));
        if (source.rest.scale != Vec3(1.f)) node.scale = Numbers(source.rest.scale);
        (source.parent ? file.nodes[*source.parent].children : file.scenes[0].nodes).push_back(LastIndex(file.nodes));
    }

    tinygltf::Primitive PrimitiveOf(const Mesh& mesh) {
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.indices = Triangles(mesh.indices);
        primitive.attributes["POSITION"] = Positions(mesh.positions);
        // An empty list gets no attribute at all, and the reader takes its absence as empty.
        const auto attribute = [&](const char* name, const auto& list, auto convert) {
            if (!list.empty()) primitive.attributes[name] = Accessor(list, TINYGLTF_TARGET_ARRAY_BUFFER, convert);
        };
        attribute("NORMAL", mesh.normals, Point);
        attribute("TEXCOORD_0", mesh.uvs, GltfSpace::UpsideDown);
        attribute("COLOR_0", mesh.colors, GltfSpace::Linear);
        attribute("_GLOW", mesh.glows, std::identity());
        attribute("JOINTS_0", mesh.skin, &SkinWeights::bones);
        attribute("WEIGHTS_0", mesh.skin, &SkinWeights::weights);

        // glTF has no levels of detail of its own, so they go into the extras as index accessors
        // over the same vertices.
        Extra::Array lods;
        for (const MeshLod& lod : mesh.lods)
            lods.emplace_back(Extra::Object{{"indices", Extra(Triangles(lod.indices))}, {"error", Extra(lod.error)}});
        if (!lods.empty()) primitive.extras = Extra(Extra::Object{{"lods", Extra(lods)}});

        for (const BlendShape& shape : mesh.blendShapes) {
            // A target must cover all vertices, so the few offsets are spread over lists of zeros:
            // with four vertices and an offset at 2, entries 0, 1 and 3 stay zero. The reader
            // drops those again.
            std::vector moves(mesh.positions.size(), Vec3(0.f)), turns = moves;
            for (const auto& [vertex, move, turn] : shape.offsets)
                std::tie(moves[vertex], turns[vertex]) = std::pair(move, turn);
            primitive.targets.push_back(
                {{"POSITION", Positions(moves)}, {"NORMAL", Accessor(turns, TINYGLTF_TARGET_ARRAY_BUFFER, Point)}});
        }
        return primitive;
    }

    // Gives each part its own material and mesh. A node holds one mesh, so two parts on one node
    // would overwrite each other; ReadParts keeps them apart.
    void WritePart(const Model::Part& part) {
        tinygltf::Material& material = file.materials.emplace_back();
        material.name = part.material->Path();
        material.pbrMetallicRoughness.metallicFactor = 0;
        // This mark makes the reader load the material by its path and fail if it cannot, rather
        // than build one.
        material.extras = Extra(Extra::Object{{"asset", Extra(true)}});

        tinygltf::Mesh& mesh = file.meshes.emplace_back();
        mesh.primitives.emplace_back(PrimitiveOf(*part.mesh)).material = LastIndex(file.materials);
        Extra::Array names;
        // Names follow the order of the targets in PrimitiveOf, which is how the reader pairs
        // them.
        for (const BlendShape& shape : part.mesh->blendShapes) names.emplace_back(shape.name);
        Extra::Object extras;
        if (!names.empty()) extras["targetNames"] = Extra(names);
        if (!part.castShadows) extras["shadowless"] = Extra(true);
        if (!extras.empty()) mesh.extras = Extra(extras);
        file.nodes[part.node].mesh = LastIndex(file.meshes);
        if (part.bones.empty()) return;

        tinygltf::Skin& skin = file.skins.emplace_back();
        // Bones are node indices and can be copied as they are. Joint i belongs to bind pose i.
        skin.joints.assign(part.bones.begin(), part.bones.end());
        skin.inverseBindMatrices = Accessor(part.mesh->bindPoses, 0, [](const Mat4& pose) { return Mirrored(pose); });
        file.nodes[part.node].skin = LastIndex(file.skins);
    }

    void WriteClip(const AnimationClip& clip) {
        tinygltf::Animation& animation = file.animations.emplace_back();
        animation.name = clip.name;
        if (clip.stride > 0.f) animation.extras = Extra(Extra::Object{{"stride", Extra(clip.stride)}});
        for (const AnimationClip::Track& track : clip.tracks) {
            WriteChannel(track.node, "translation", track.positions, Point);
            WriteChannel(track.node, "rotation", track.rotations, Xyzw);
            WriteChannel(track.node, "scale", track.scales, std::identity());
        }
    }

    // Adds to the latest animation, so WriteClip must have created it. A path without keys is left
    // out, which also ensures that Times gets a list that is not empty.
    void WriteChannel(std::size_t node, const char* path, const auto& keys, auto convert) {
        if (keys.times.empty()) return;
        tinygltf::Animation& animation = file.animations.back();
        tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
        sampler.input = Times(keys.times);
        sampler.output = Accessor(keys.values, 0, convert);
        tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
        channel.sampler = LastIndex(animation.samplers);
        channel.target_node = static_cast<int>(node);
        channel.target_path = path;
    }

    // Tracks with identical key times share one accessor, across clips too. A new list is entered
    // with a placeholder index that is replaced once the accessor exists. Its first and last times
    // serve as the bounds, so the times must be in ascending order.
    int Times(const std::vector<float>& times) {
        const auto [known, isNew] = timeLists.try_emplace(times);
        if (!isNew) return known->second;
        known->second = Accessor(times, 0);
        file.accessors.back().minValues = {times.front()};
        file.accessors.back().maxValues = {times.back()};
        return known->second;
    }

    tinygltf::Model file;
    std::map<std::vector<float>, int> timeLists;
};

}  // namespace

std::string WriteGlb(const Model& model) {
    return Writer().Write(model);
}

}  // namespace engine
