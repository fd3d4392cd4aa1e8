#pragma once

#include "game/Prelude.h"

namespace game {

class Combatant;
class PartyFieldController;
class TamerCombat;
struct WornGear;

/// Four times a second, gives the tamer and the partner that is out what their gear does for them.
class GearEffects final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    /// Heals by whole points, and carries the fractions over.
    class Regeneration {
    public:
        void Give(Combatant& fighter, double amount);

    private:
        double carry = 0;
    };

    void DressTamer(const WornGear& gear, double seconds);
    void DressPartners(const WornGear& gear, double seconds);

    Ref<TamerCombat> tamer;
    Ref<PartyFieldController> party;

    double nextTick = 0;
    std::optional<double> lastRegenTime;
    Regeneration tamerRegen, partnerRegen;
};

}  // namespace game
