/*
 * Turns a value into a shared mesh by taking over a copied pointer, loading from a model or asking
 * for a primitive, and leaves null where the value is null or loading fails.
 */
#include "engine/render/renderers/MeshField.h"

#include "engine/models/Model.h"
#include "engine/render/resources/Primitives.h"

namespace engine {

void FieldCodec<std::shared_ptr<Mesh>>::Read(const Value& value, std::shared_ptr<Mesh>& field, FieldReader& reader) {
    field = nullptr;
    if (const auto* copied = value.As<std::shared_ptr<Asset>>()) {
        // The cast checks nothing; it relies on the asset being a mesh, as Write puts in.
        field = std::static_pointer_cast<Mesh>(*copied);
    } else if (const auto* name = value.As<std::string>(); name && !base::EnumNamed<Primitive>(*name)) {
        const auto loaded = LoadModelMesh(*name);
        if (!loaded) return reader.Complain(value.place, loaded.error().message);
        field = *loaded;
    } else if (!value.IsNull()) {
        Primitive primitive{};
        reader.Read(value, primitive);
        field = MeshOf(primitive);
    }
}

}  // namespace engine
