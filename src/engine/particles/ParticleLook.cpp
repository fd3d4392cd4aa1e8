#include "engine/particles/ParticleLook.h"

#include "engine/fields/Fields.h"
#include "engine/render/renderers/MeshField.h"

namespace engine {

void ParticleLook::Describe(Fields& fields) {
    fields.Optional("mode", mode);
    fields.Optional("lengthScale", lengthScale);
    fields.Optional("velocityScale", velocityScale);
    fields.Optional("mesh", mesh);
}

}  // namespace engine
