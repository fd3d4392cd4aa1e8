/*
 * Assembles an effect under one inactive root and then sets it going. Discs and columns become
 * FxMesh pieces, flashes become one-particle systems, and Start wakes them together.
 */
#include "game/presentation/effects/toolkit/Recipe.h"

namespace game {
namespace {

float EdgeOf(VfxMaterial material) {
    if (material == VfxMaterial::Ring || material == VfxMaterial::DustRing) return VfxLibrary::RingEdge;
    return material == VfxMaterial::Rune ? VfxLibrary::RuneEdge : 1.f;
}

}  // namespace

Recipe::Recipe(std::string name, Entity* parent) : root(Entity::Create(std::move(name), parent)) {
    // While the root is inactive, added pieces do not start their clocks.
    root.SetActive(false);
}

FxMesh& Recipe::Mesh(std::string name, std::shared_ptr<engine::Mesh> mesh, VfxMaterial material,
                     const FxMesh::Motion& motion) {
    return FxMesh::Create(root, std::move(name), std::move(mesh), material, motion);
}

void Recipe::Disc(std::string name, VfxMaterial material, const Color& color, const DiscShape& shape) {
    // The radius means the visible edge, which on rings and runes is not the edge of the mesh.
    // Dividing by that share makes up for it; with an edge of 1, a radius of 1.8 m gives a width
    // of 3.6 m.
    const Vec2 width = shape.radius * (2.f / EdgeOf(material));
    Mesh(std::move(name), VfxMeshes::FlatFor(material), material,
         {.color = color,
          .scaleFrom = {width[0], 1.f, width[0]},
          .scaleTo = {width[1], 1.f, width[1]},
          .life = shape.life,
          .delay = shape.delay,
          .fadeInFrac = .06f,
          .fadeOutFrac = shape.fadeOut,
          .position = Axis::Up * shape.y,
          .baseEuler = {shape.upright ? 90.f : 0.f, 0.f, 0.f},
          .spin = Axis::Up * shape.spin});
}

// The radii go into the x and z scale as they are, and the height stays fixed. There is no delay,
// so a column shows from the start.
void Recipe::Column(const Color& color, const ColumnShape& shape) {
    Mesh("column", VfxMeshes::Cylinder(), VfxMaterial::Beam,
         {.color = color,
          .scaleFrom = {shape.radius[0], shape.height, shape.radius[0]},
          .scaleTo = {shape.radius[1], shape.height, shape.radius[1]},
          .life = shape.life,
          .fadeInFrac = .15f,
          .fadeOutFrac = shape.fadeOut,
          .position = Axis::Up * shape.y,
          .spin = Axis::Up * shape.spin});
}

void Recipe::Flash(std::string name, const Color& color, const FlashShape& shape) {
    Ps flash = Particles(std::move(name), VfxMaterial::Glow);
    // A single particle, whose delay belongs to the system and not to the burst.
    flash.Burst(0.f, 1).Delay(shape.delay).Life(shape.life).Size(shape.size).Tint(color).At(0.f, shape.y, 0.f);
    flash.SizeOver(.5f, 1.25f).FadeOut(.04f, .3f);
}

Entity& Recipe::Start() {
    // Activation comes first: it restarts the meshes through OnEnable, and PlayAll needs an active
    // entity.
    root.SetActive(true);
    Ps::PlayAll(root);
    return root;
}

}  // namespace game
