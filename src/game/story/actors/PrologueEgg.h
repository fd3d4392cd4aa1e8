#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Light.h"
#include "game/Prelude.h"

namespace game {

/// One of the starter eggs, which floats, turns and glows once it has risen.
class PrologueEgg final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnLateFrame() override;

    const Entity& Visual() const { return *visual; }
    Vec3 CenterPoint() const { return visual->Position(); }
    void SetWorldPosition(const Vec3& point) { offset = visual->Parent()->ToLocal(point) - basePosition; }

    Routine Rise(float seconds);
    Routine Sink(float seconds);
    void HideNow();

    std::string memberId;
    /// In Thai, as all texts of a scene.
    std::string displayName, elementName, blurb;
    Color color;
    /// Each from 0 to 1.
    float highlight = 0.f, shake = 0.f, boost = 0.f;

private:
    void Apply();

    Ref<Entity> visual;
    Ref<engine::Light> glow;
    Ref<engine::ParticleSystem> sparkles;
    Ref<engine::Renderer> eggRenderer;

    Vec3 baseScale{1.f}, basePosition{0.f}, offset{0.f};
    float seed = 0.f, shown = 0.f, spin = 0.f;
};

}  // namespace game
