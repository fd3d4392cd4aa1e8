#pragma once

#include "engine/render/resources/Mesh.h"
#include "game/presentation/effects/toolkit/VfxLibrary.h"

/// The shapes that effects share. Nobody changes them.
namespace game::VfxMeshes {

/// One unit square, lying flat, with the top of its texture ahead.
const std::shared_ptr<engine::Mesh>& QuadFlat();
/// What a flat picture in this material is drawn on: QuadFlat, or for a ring only the band of it where the ring's
/// texture shows anything, with the same texture coordinates, since filling the clear middle and corners costs as
/// much as what shows.
const std::shared_ptr<engine::Mesh>& FlatFor(VfxMaterial material);
/// An open tube of radius 1, from height 0 to 1.
const std::shared_ptr<engine::Mesh>& Cylinder();
/// These two are one unit wide.
const std::shared_ptr<engine::Mesh>& Sphere();
const std::shared_ptr<engine::Mesh>& Rock();

}  // namespace game::VfxMeshes
