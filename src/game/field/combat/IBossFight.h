#pragma once

namespace game {

/// What the fighting in the field asks of a boss fight, which stands above it. The arena of a dungeon answers, and the
/// field finds it in the world, so that it needs no word of bosses.
class IBossFight {
public:
    virtual ~IBossFight() = default;

    /// The attack button's first choice: true when the fight is under way and the partner goes for the boss.
    virtual bool TakeAttack() = 0;
    /// True when the fight is under way and decides what becomes of a partner that no one rescued in time.
    virtual bool TakeFallenPartner() = 0;
};

}  // namespace game
