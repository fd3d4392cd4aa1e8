/*
 * Animates one mesh through delay, growth, spin and fade, and hides it outside that span. OnEnable
 * restarts the clock, OnFrame advances it, and both go through Evaluate, which derives the whole
 * pose from the elapsed time.
 */
#include "game/presentation/effects/toolkit/FxMesh.h"

namespace game {
namespace {

constexpr float Tiny = 1e-4f;

}  // namespace

FxMesh& FxMesh::Create(Entity& parent, std::string name, std::shared_ptr<engine::Mesh> mesh, VfxMaterial material,
                       const Motion& motion) {
    Entity& piece = parent.CreateChild(std::move(name));
    return piece.Add<FxMesh>(AddEffectMesh(piece, std::move(mesh), VfxLibrary::Of(material)), motion);
}

// Evaluating at once keeps a stale pose or tint from a former run out of the first frame.
void FxMesh::OnEnable() {
    elapsed = 0.f;
    Evaluate();
}

void FxMesh::OnFrame() {
    elapsed += Time::Delta();
    Evaluate();
}

void FxMesh::Evaluate() {
    const float age = elapsed - motion.delay;
    renderer->SetEnabled(age >= 0.f && age <= motion.life);
    if (!renderer->Enabled()) return;

    // Tiny guards against a life of 0. The eased scale is 1 - left squared, so half a life gives
    // .75 of the growth.
    const float lived = age / std::max(motion.life, Tiny), left = 1.f - lived;
    Owner().SetLocalPosition(motion.position);
    Owner().SetLocalScale(Lerp(motion.scaleFrom, motion.scaleTo, motion.easeOutScale ? 1.f - left * left : lived));
    // The spin is the inner rotation, so an upright disc still turns in its own plane.
    Owner().SetLocalRotation(Euler(motion.baseEuler) * Euler(motion.spin * age));

    const float waxed = Clamp01(lived / std::max(motion.fadeInFrac, Tiny));
    // With fadeOutFrac .5, a lived share of .75 gives waned .5 and half the colour.
    const float waned = Clamp01((lived - motion.fadeOutFrac) / std::max(1.f - motion.fadeOutFrac, Tiny));
    SetEffectTint(*renderer, motion.color * (waxed * (1.f - waned)));
}

engine::MeshRenderer& AddEffectMesh(Entity& entity, std::shared_ptr<engine::Mesh> mesh,
                                    std::shared_ptr<engine::Material> material) {
    auto& renderer = entity.Add<engine::MeshRenderer>(std::move(mesh), std::move(material));
    renderer.castShadows = renderer.receiveShadows = false;
    return renderer;
}

void SetEffectTint(engine::Renderer& renderer, const Color& color) {
    // Halved because the effect materials treat .5 as neutral. The override belongs to this
    // renderer, so others that share the material keep their colour.
    renderer.overrides.Set(engine::Property::TintColor, color * .5f);
}

}  // namespace game
