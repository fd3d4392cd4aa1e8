#pragma once

#include "engine/fields/Fields.h"
#include "engine/render/resources/Mesh.h"

namespace engine {

/// Content names a primitive ("Cube") or a mesh of a model ("Trees/Oak#Leaves"); a copy shares its original's.
template <>
struct FieldCodec<std::shared_ptr<Mesh>> {
    static Value Write(const std::shared_ptr<Mesh>& field, bool) { return {std::shared_ptr<Asset>(field)}; }
    static void Read(const Value& value, std::shared_ptr<Mesh>& field, FieldReader& reader);
    static bool Missing(const std::shared_ptr<Mesh>& field) { return !field; }
};

}  // namespace engine
