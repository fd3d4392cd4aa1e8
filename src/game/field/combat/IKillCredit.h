#pragma once

namespace game {

class Combatant;

/// What the field's kills ask of a shared map, which stands above it: whose kill a death is, and who brings a monster
/// back. The online layer answers while a shared map is kept; in single play no one does.
class IKillCredit {
public:
    virtual ~IKillCredit() = default;

    /// False when the death is another player's kill, which pays nothing here.
    virtual bool Credited(const Combatant& fallen) = 0;
    /// True when another device runs the wild monsters, and so brings them back.
    virtual bool DrivesRespawn() = 0;
};

}  // namespace game
