/*
 * Unpacks the binary number lists of a glTF file into Vec4s. ReadAccessor looks up the accessor,
 * has ReadView check the byte range before it decodes a number, then lays a sparse accessor's
 * changes over the result. ReadIndices takes the same route through floats and turns them back
 * into whole numbers. What does not fit throws DamagedGltf, so a caller gets a full list or none.
 */
#include "engine/models/GltfAccessors.h"

#include <cstring>

namespace engine {
namespace {

/// Up to here a float holds every whole number.
constexpr std::size_t MostElements = 1 << 24;

// Copies the bytes out, since they may not be aligned for T. A normalized number is divided by the
// largest T, so the unsigned byte 51 becomes 51 / 255 = 0.2.
template <class T>
float NumberAs(const unsigned char* bytes, bool normalized) {
    T number;
    std::memcpy(&number, bytes, sizeof number);
    return static_cast<float>(number) / (normalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1.f);
}

float Number(const unsigned char* bytes, int type, bool normalized) {
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return NumberAs<std::int8_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return NumberAs<std::uint8_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return NumberAs<std::int16_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return NumberAs<std::uint16_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return NumberAs<std::uint32_t>(bytes, normalized);
        // Floats ignore the flag, because dividing by the largest float would flatten them to
        // almost nothing.
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return NumberAs<float>(bytes, false);
        default: throw DamagedGltf("it has an unknown kind of number");
    }
}

struct Layout {
    int view;
    std::size_t offset, count;
    int componentType, components;
    bool normalized;
};

std::vector<Vec4> ReadView(const tinygltf::Model& file, const Layout& layout) {
    const auto& view = GltfItem(file.bufferViews, layout.view);
    const auto& bytes = GltfItem(file.buffers, view.buffer).data;
    const int size = tinygltf::GetComponentSizeInBytes(layout.componentType);
    // A count of zero must stop here: the range check below subtracts one from it, which would
    // wrap round.
    ExpectInGltf(size > 0 && layout.count > 0 && layout.count <= MostElements, "a list of numbers is malformed");
    const std::size_t width = size * layout.components, stride = view.byteStride ? view.byteStride : width;
    // Compares with what is left instead of adding offsets, so a huge offset cannot wrap past the
    // check. The last element needs its width but not a full stride: three elements of 12 bytes at
    // stride 16 need 16 * 2 + 12 = 44 bytes.
    ExpectInGltf(view.byteOffset <= bytes.size() && view.byteLength <= bytes.size() - view.byteOffset &&
                     layout.offset <= view.byteLength &&
                     stride * (layout.count - 1) + width <= view.byteLength - layout.offset,
                 "a list of numbers runs past its end");

    std::vector<Vec4> elements;
    for (std::size_t element = 0; element < layout.count; ++element) {
        const unsigned char* first = bytes.data() + view.byteOffset + layout.offset + element * stride;
        for (int component = 0; component < layout.components; ++component) {
            // Begins a new Vec4 at components 0, 4, 8 and 12, so a 4x4 matrix becomes its four
            // columns.
            if (component % 4 == 0) elements.emplace_back(0.f, 0.f, 0.f, 1.f);
            elements.back()[component % 4] = Number(first + component * size, layout.componentType, layout.normalized);
        }
    }
    ExpectInGltf(std::ranges::all_of(elements, IsFinite<4>), "a number is not finite");
    return elements;
}

std::uint32_t IndexBelow(const Vec4& element, std::size_t end) {
    ExpectInGltf(element.x >= 0.f && element.x < static_cast<float>(end), "an index is out of range");
    return static_cast<std::uint32_t>(element.x);
}

}  // namespace

std::vector<Vec4> ReadAccessor(const tinygltf::Model& file, int index) {
    const auto& accessor = GltfItem(file.accessors, index);
    const int components = tinygltf::GetNumComponentsInType(accessor.type);
    ExpectInGltf(components > 0 && accessor.count <= MostElements, "a list of numbers is malformed");
    Layout layout{accessor.bufferView,    accessor.byteOffset, accessor.count,
                  accessor.componentType, components,          accessor.normalized};
    // Without a view the list starts as zeros, for sparse changes to fill in.
    auto elements = accessor.bufferView < 0 ? std::vector(accessor.count, Vec4(0.f)) : ReadView(file, layout);
    if (!accessor.sparse.isSparse) return elements;

    const auto& [count, isSparse, indices, values] = accessor.sparse;
    // The changes hold the same kind of element as the base list, so just their place and count
    // are replaced.
    layout.view = values.bufferView;
    layout.offset = values.byteOffset;
    layout.count = count;
    const std::vector<Vec4> changes = ReadView(file, layout);
    const std::vector<Vec4> places = ReadView(file, {indices.bufferView, static_cast<std::size_t>(indices.byteOffset),
                                                     layout.count, indices.componentType, 1, false});
    // Change i belongs at place i, and IndexBelow keeps a bad place from writing outside the list.
    for (std::size_t i = 0; i < places.size(); ++i) elements[IndexBelow(places[i], elements.size())] = changes[i];
    return elements;
}

std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& file, int index, std::size_t end) {
    std::vector<std::uint32_t> indices;
    for (const Vec4& element : ReadAccessor(file, index)) indices.push_back(IndexBelow(element, end));
    return indices;
}

}  // namespace engine
