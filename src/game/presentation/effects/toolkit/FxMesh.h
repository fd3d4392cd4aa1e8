#pragma once

#include "engine/render/renderers/MeshRenderer.h"
#include "game/presentation/effects/toolkit/VfxLibrary.h"

namespace game {

/// A mesh that appears, grows, turns and fades, each time that it is enabled. Afterwards it stays hidden.
class FxMesh final : public Component {
public:
    struct Motion {
        Color color = {};
        Vec3 scaleFrom{1.f}, scaleTo{1.f};
        float life = 1.f, delay = 0.f;
        /// It fades in until, and out from, these shares of its life.
        float fadeInFrac = .12f, fadeOutFrac = .5f;
        Vec3 position{0.f};
        /// Degrees, and degrees a second on top of them.
        Vec3 baseEuler{0.f}, spin{0.f};
        bool easeOutScale = true;
    };

    static FxMesh& Create(Entity& parent, std::string name, std::shared_ptr<engine::Mesh> mesh, VfxMaterial material,
                          const Motion& motion);

    FxMesh(engine::MeshRenderer& renderer, const Motion& motion) : motion(motion), renderer(renderer) {}

    void OnEnable() override;
    void OnFrame() override;

    float TotalTime() const { return motion.delay + motion.life; }

    Motion motion;

private:
    void Evaluate();

    Ref<engine::MeshRenderer> renderer;
    float elapsed = 0.f;
};

/// Shows a mesh that has nothing to do with shadows.
engine::MeshRenderer& AddEffectMesh(Entity& entity, std::shared_ptr<engine::Mesh> mesh,
                                    std::shared_ptr<engine::Material> material);

/// Colours one renderer of an effect material. White leaves its texture as it is.
void SetEffectTint(engine::Renderer& renderer, const Color& color);

}  // namespace game
