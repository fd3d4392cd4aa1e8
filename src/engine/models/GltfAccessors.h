#pragma once

#include <stdexcept>

#include <tiny_gltf.h>

#include "engine/math/Vectors.h"

namespace engine {

/// Thrown while a file is read, and turned into an error where the reading began.
struct DamagedGltf : std::runtime_error {
    using runtime_error::runtime_error;
};

inline void ExpectInGltf(bool holds, const char* complaint) {
    if (!holds) throw DamagedGltf(complaint);
}

template <class List>
auto& GltfItem(List& list, int index) {
    ExpectInGltf(index >= 0 && static_cast<std::size_t>(index) < list.size(), "it refers to something that it lacks");
    return list[index];
}

/// An accessor's numbers, four for each element of up to four (0, 0, 0, 1 where it has fewer), and four times four for
/// a matrix.
std::vector<Vec4> ReadAccessor(const tinygltf::Model& file, int index);

/// Whole numbers that must lie below `end`.
std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& file, int index, std::size_t end);

}  // namespace engine
