#pragma once

#include "game/Prelude.h"

namespace game {

class Combatant;
class PartyFieldController;

/// A partner's fall hurts the tamer too, but never enough to knock them out.
class BondGrief final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { memberFainted = {}; }

private:
    void Grieve(int slot);

    Ref<PartyFieldController> party;
    Ref<Combatant> tamer;
    Subscription memberFainted;
};

}  // namespace game
