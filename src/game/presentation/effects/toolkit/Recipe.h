#pragma once

#include "game/presentation/effects/toolkit/FxMesh.h"
#include "game/presentation/effects/toolkit/Ps.h"
#include "game/presentation/effects/toolkit/VfxMeshes.h"
#include "game/presentation/effects/toolkit/VfxPalette.h"

namespace game {

/// An effect in the making: an inactive entity, and the building blocks that add pieces to it.
class Recipe {
public:
    struct DiscShape {
        /// Of its visible edge, at the start and at the end.
        Vec2 radius;
        float life, delay = 0.f, y = .07f;
        /// Degrees a second in its own plane.
        float spin = 0.f;
        float fadeOut = .3f;
        bool upright = false;
    };

    struct ColumnShape {
        Vec2 radius;
        float height, life, y = 0.f, spin = 0.f, fadeOut;
    };

    struct FlashShape {
        float size, life, delay = 0.f, y = 0.f;
    };

    explicit Recipe(std::string name, Entity* parent = nullptr);

    Ps Particles(std::string name, VfxMaterial material) { return {root, std::move(name), material}; }
    /// Particles that keep coming while the effect is shown.
    Ps Stream(std::string name, VfxMaterial material) {
        return Particles(std::move(name), material).Duration(1.f).Looping().PlayOnAwake();
    }
    FxMesh& Mesh(std::string name, std::shared_ptr<engine::Mesh> mesh, VfxMaterial material,
                 const FxMesh::Motion& motion);

    /// A flat picture that grows.
    void Disc(std::string name, VfxMaterial material, const Color& color, const DiscShape& shape);
    void Ring(const Color& color, const DiscShape& shape) { Disc("ring", VfxMaterial::Ring, color, shape); }
    /// A shaft of light.
    void Column(const Color& color, const ColumnShape& shape);
    /// One soft blink.
    void Flash(std::string name, const Color& color, const FlashShape& shape);

    /// Shows it and plays its particles.
    Entity& Start();

    Entity& root;
};

constexpr Color Al(const Color& color, float alpha) {
    return color.WithAlpha(alpha);
}

constexpr Color Mix(const Color& a, const Color& b, float share, float alpha) {
    return Al(Lerp(a, b, share), alpha);
}

}  // namespace game
