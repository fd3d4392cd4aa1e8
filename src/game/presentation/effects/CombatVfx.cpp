/*
 * Subscribes to the game-wide events of fighters and answers each with an effect from the hub.
 * Hits and heals are held back by deadlines per fighter, which OnFrame removes once they have
 * passed. The handlers use the hub unchecked, so it has to exist whenever an event arrives.
 */
#include "game/presentation/effects/CombatVfx.h"

#include "game/field/combat/Combatant.h"
#include "game/field/growth/ProgressionService.h"
#include "game/field/party/MonsterForms.h"
#include "game/presentation/effects/VfxHub.h"

namespace game {
namespace {

constexpr float HitHeight = .8f, DeathHeight = .7f;
constexpr float SecondsBetweenHeals = .5f;

VfxHub& Hub() {
    return *VfxHub::Instance();
}

Element ElementOf(const Combatant* fighter) {
    return fighter ? fighter->element : Element::None;
}

void ShowDeath(const Combatant& who) {
    Hub().Spawn(VfxHub::Key("death", who.element), who.Position() + Axis::Up * DeathHeight);
}

void ShowStatus(const Combatant& who, StatusKind kind) {
    // Indexed by the value of StatusKind, so the order must match the enum, and a new kind needs
    // its key here.
    constexpr std::array Keys{"cheer", "guard", "hex"};
    Hub().Spawn(Keys[std::to_underlying(kind)], who.Position());
}

void ShowEvolution(const MonsterForms& forms) {
    Hub().Spawn(VfxHub::Key("evolve", ElementOf(forms.Owner().Get<Combatant>())), forms.Owner().Position());
}

}  // namespace

void CombatVfx::OnEnable() {
    listening += Combatant::AnyDamaged.Subscribe(
        [this](Combatant& victim, Combatant* source, int, bool) { ShowHit(victim, source); });
    listening += Combatant::AnyHealed.Subscribe([this](Combatant& who, int) { ShowHeal(who); });
    listening += Combatant::AnyDied.Subscribe(ShowDeath);
    listening += Combatant::AnyStatusApplied.Subscribe(ShowStatus);
    listening += ProgressionService::AnyLevelUp.Subscribe([](Entity& who) { Hub().Spawn("levelup", who.Position()); });
    listening += MonsterForms::AnyEvolved.Subscribe(ShowEvolution);
}

// Removal is what ends the quiet: ShowHit and ShowHeal only ask whether an entry exists, not
// whether its time has passed.
void CombatVfx::OnFrame() {
    for (Deadlines* deadlines : {&hitsQuietUntil, &healsQuietUntil})
        std::erase_if(*deadlines, [](const auto& entry) { return entry.second <= Time::Now(); });
}

void CombatVfx::QuietHits(const Combatant& source, float seconds) {
    hitsQuietUntil[source.Id()] = Time::Now() + seconds;
}

void CombatVfx::ShowHit(const Combatant& victim, const Combatant* source) {
    // Hits without a source cannot be quieted.
    if (source && hitsQuietUntil.contains(source->Id())) return;
    Hub().Spawn(VfxHub::Key("hit", ElementOf(source)), victim.Position() + Axis::Up * HitHeight, engine::NoRotation,
                1.f, /*lowPriority=*/true);
}

void CombatVfx::ShowHeal(const Combatant& who) {
    // Inserts only if there is no entry. A heal at 10 seconds shows and blocks until 10.5; one at
    // 10.3 is skipped and does not extend the wait.
    if (healsQuietUntil.try_emplace(who.Id(), Time::Now() + SecondsBetweenHeals).second)
        Hub().Spawn("heal", who.Position());
}

}  // namespace game
