/*
 * Declares a component that code reaches through a static reference. Both use methods pair with a
 * const query that takes the same argument, so a caller can ask first without changing the
 * component.
 */
#pragma once

#include "game/Prelude.h"

namespace game {

class Combatant;
class ExhaustionGuard;
class HatcheryController;
class PartyFieldController;

/// Uses the four consumable items.
class ItemUseService final : public Component {
public:
    static ItemUseService* Instance() { return instance; }

    void Describe(Fields& fields) override;
    void OnCreate() override { instance = this; }

    static int Count(std::string_view itemId);
    /// Null while no partner is out.
    ExhaustionGuard* ActiveGuard() const;
    Combatant* ActiveCombatant() const;

    bool CanUse(std::string_view itemId) const;
    bool Use(std::string_view itemId);
    bool CanWarmEgg(std::string_view memberId) const;
    bool UseWarmthOnEgg(std::string_view memberId);

private:
    bool PartnerNeedsTonic() const;
    void HealPartner();

    // Empty until OnCreate runs. A component created later takes the place of the earlier one.
    static inline Ref<ItemUseService> instance;

    Ref<PartyFieldController> party;
    Ref<HatcheryController> hatchery;
};

}  // namespace game
