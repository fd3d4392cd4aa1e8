/*
 * Freezes a wild monster's fighter, AI, walking and motion together while it is being captured,
 * and shows or hides its body and health bar.
 */
#include "game/field/wild/Capturable.h"

#include "game/field/combat/HealthBar3D.h"
#include "game/field/wild/WildCritterMotion.h"
#include "game/field/wild/WildMonsterAI.h"

namespace game {

// The second call is needed for a monster that died unseen, since SetCapturing does not show a
// dead one.
void Capturable::OnDisable() {
    SetCapturing(false);
    SetSeen(true);
}

void Capturable::SetCapturing(bool on) {
    // A repeated call with the same value stops here.
    if (std::exchange(beingCaptured, on) == on) return;
    Combatant& fighter = *Owner().Get<Combatant>();
    fighter.Invulnerable = fighter.IsCaptive = on;
    Owner().Get<WildMonsterAI>()->SetEnabled(!on);
    Owner().Get<engine::NavAgent>()->stopped = on;
    if (auto* motion = Visual().Get<WildCritterMotion>()) motion->SetEnabled(!on);
    if (!on && !fighter.IsDead()) SetSeen(true);
}

void Capturable::SetSeen(bool seen) {
    if (Entity* visual = Owner().Child("Visual")) visual->SetActive(seen);
    if (auto* bar = Owner().GetInChildren<HealthBar3D>(Search::All)) bar->Owner().SetActive(seen);
}

}  // namespace game
