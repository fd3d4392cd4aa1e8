#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "game/field/combat/Combatant.h"

namespace game {

/// Rings a chime when a fighter is given a status, and turns a ring under it for as long as the status lasts.
class StatusFx final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override { applied = {}; }

private:
    struct Aura {
        /// Null while the ring waits, hidden, for its next use.
        Ref<Combatant> who;
        StatusKind kind;
        Ref<engine::MeshRenderer> ring;
        double appliedAt = 0.;
    };

    void Show(Combatant& who, StatusKind kind);
    Aura& AuraFor(const Combatant& who, StatusKind kind);
    static void Pose(const Aura& aura);

    std::shared_ptr<engine::Material> ringMaterial;

    std::shared_ptr<engine::Mesh> ringMesh;
    std::map<StatusKind, std::shared_ptr<engine::AudioClip>> chimes;
    std::vector<Aura> auras;
    Subscription applied;
};

}  // namespace game
