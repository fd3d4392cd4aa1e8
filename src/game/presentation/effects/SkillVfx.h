#pragma once

#include "core/combat/Element.h"
#include "game/Prelude.h"

namespace game {

class Combatant;

/// The show of a partner's skill: projectiles, lines, vortices and impacts, timed against each other.
struct SkillVfx {
    /// For the other players of the room, whose games `Preview` it.
    static inline Event<Combatant* /*caster*/, const std::string& /*skillName*/, const Vec3& /*from*/,
                        const Vec3& /*center*/, float /*radius*/, bool /*dash*/>
        Played;

    /// False when there is no hub to show it.
    static bool Play(Combatant* caster, const std::string& skillName, const Vec3& from, const Vec3& center,
                     float radius, bool dash);
    /// Takes whatever another player's game sent: an unknown element is `None`, and numbers that are not finite show
    /// nothing.
    static void Preview(const std::string& skillName, core::Element element, const Vec3& from, const Vec3& center,
                        float radius, bool dash);

    /// The skills with a show of their own. Any other is shown in its caster's element.
    static std::vector<std::string_view> Choreographed();
};

}  // namespace game
