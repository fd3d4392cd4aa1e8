#pragma once

#include "engine/render/resources/Mesh.h"

/// The shapes that effects share. Nobody changes them.
namespace game::VfxMeshes {

/// One unit square, lying flat, with the top of its texture ahead.
const std::shared_ptr<engine::Mesh>& QuadFlat();
/// An open tube of radius 1, from height 0 to 1.
const std::shared_ptr<engine::Mesh>& Cylinder();
/// These two are one unit wide.
const std::shared_ptr<engine::Mesh>& Sphere();
const std::shared_ptr<engine::Mesh>& Rock();

}  // namespace game::VfxMeshes
