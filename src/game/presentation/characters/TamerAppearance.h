#pragma once

#include "engine/animation/Animator.h"
#include "game/presentation/characters/CostumeCatalog.h"
#include "game/presentation/characters/Footing.h"

namespace game {

class OutfitCatalog;

/// Dresses the player's tamer in a costume and the gear that shows, and keeps its feet on the ground.
class TamerAppearance final : public Component {
public:
    /// Also when the costume already worn is put on again.
    Event<const CostumeDef&> Changed;
    /// Off while something else poses the body.
    bool groundSnap = true;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnLateFrame() override;

    const CostumeCatalog& Catalog() const { return *catalog; }
    const std::shared_ptr<engine::AnimatorController>& Controller() const { return controller; }
    Entity& ModelRoot() const { return *modelRoot; }
    /// Both are null until it has started. The animator stands on the model, which is named "Costume_" and the id.
    const CostumeDef* Current() const { return current; }
    engine::Animator* CurrentAnimator() const { return animator; }

    /// Refuses a costume that is not owned. Whether it fits the tamer's gender is for the caller to ask.
    bool Equip(std::string_view id);
    bool IsOwned(std::string_view id) const;
    /// Costumes of earlier versions, which a save may still name.
    static bool Retired(std::string_view id);

private:
    void WearSavedCostume();
    void RefreshOutfit();

    std::shared_ptr<CostumeCatalog> catalog;
    std::shared_ptr<OutfitCatalog> outfits;
    std::shared_ptr<engine::AnimatorController> controller;
    Ref<Entity> modelRoot;

    const CostumeDef* current = nullptr;
    Ref<engine::Animator> animator;
    Footing footing;
    std::vector<Ref<Entity>> outfit;
    Subscription bagChanged;
};

}  // namespace game
