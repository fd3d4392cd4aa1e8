#pragma once

#include "game/Prelude.h"

namespace game {

class Combatant;

/// Stands beside the hub and shows what happens to fighters: hits, deaths, heals, statuses, levels and evolutions.
class CombatVfx final : public Component {
public:
    /// Before whatever fights, so that a deadline that has passed is gone by then.
    static constexpr int Order = -100;

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { listening = {}; }

    /// Hides the sparks of a fighter's hits, while its skill shows an impact of its own.
    void QuietHits(const Combatant& source, float seconds);

    std::size_t FightersRemembered() const { return hitsQuietUntil.size() + healsQuietUntil.size(); }

private:
    /// Game times, by the fighter's id.
    using Deadlines = std::map<engine::ObjectId, double>;

    void ShowHit(const Combatant& victim, const Combatant* source);
    void ShowHeal(const Combatant& who);

    Deadlines hitsQuietUntil, healsQuietUntil;
    Subscriptions listening;
};

}  // namespace game
