#pragma once

#include "engine/render/resources/Mesh.h"

namespace engine {

/// Plain shapes around the origin, one unit wide. The quad stands upright and faces −z; the cylinder is two units high.
enum class Primitive { Quad, Cube, Sphere, Cylinder };

/// Shared by all who ask: copy it to change it.
const std::shared_ptr<Mesh>& MeshOf(Primitive primitive);

}  // namespace engine
