/*
 * Makes the monsters of one spawner row at the start and then runs their cycle: a death pays the
 * player and starts a routine that clears the corpse, waits, and puts the same entity back at a
 * new point. Because entities are reused, the list and the death subscriptions made at the start
 * go on serving after each respawn. Describe must have found the kind and its template first,
 * since the other methods rely on both.
 */
#include "game/field/wild/WildSpawner.h"

#include "game/field/combat/KillCredit.h"
#include "game/field/movement/Steering.h"
#include "game/field/wild/Capturable.h"
#include "game/field/wild/WildCritterMotion.h"
#include "game/field/wild/WildDrops.h"
#include "game/field/wild/WildMonsterAI.h"
#include "game/field/wild/WildReward.h"
#include "game/state/GameTables.h"
#include "game/state/SaveSession.h"

namespace game {

TIRVAST_COMPONENT(WildSpawner);

void WildSpawner::Describe(Fields& fields) {
    fields.Required("kind", kindId);
    if (!fields.Loading()) return;
    const core::SpawnerKind* kind = GameTables().FindSpawner(kindId);
    fields.Expect(kind, "the kind is not in the spawner table");
    // Keeps the next line from reading through a null kind.
    if (!kind) return;
    body = Assets::Find<engine::Template>("Wilds/" + kind->species);
    fields.Expect(body != nullptr, "there is no template Wilds/" + kind->species);
}

void WildSpawner::OnStart() {
    for (int number = 1; number <= Kind().count; ++number) Spawn(number);
}

const core::SpawnerKind& WildSpawner::Kind() const {
    return *GameTables().FindSpawner(kindId);
}

void WildSpawner::Spawn(int number) {
    const core::SpawnerKind& kind = Kind();
    const core::WildSpecies& species = *GameTables().FindWild(kind.species);
    Entity& monster = body->InstantiateHeld(&Owner());
    monster.name = fmt::format("{}_{}", species.id, number);
    // Placed while the monster is still held, because its AI takes the position at which it is
    // enabled as its home.
    monster.SetPosition(RandomPoint());
    monster.SetYaw(Random().Range(0.f, 360.f));

    Combatant& fighter = monster.GetOrAdd<Combatant>();
    fighter.Become(species.displayName, species.element, species.stats);
    fighter.ApplyLevel(kind.level);
    monster.GetOrAdd<engine::NavAgent>();
    // Added after the fighter and the agent, which its OnCreate looks up.
    monster.Add<WildMonsterAI>(species);
    monster.Add<WildReward>(kind.level, kind.exp, kind.gold);
    // Only a species that is in the partner table as well can be captured.
    if (GameTables().FindPartner(species.id)) monster.Add<Capturable>(species.id);
    if (auto* motion = monster.GetInChildren<WildCritterMotion>()) {
        motion->style = species.gait;
        motion->hoverHeight = species.hoverHeight;
    }

    deaths += fighter.Died.Subscribe([this](Combatant& fallen) { OnDied(fallen); });
    spawned.emplace_back(fighter);
    monster.Release();
}

// Gives up after 10 failed tries and falls back on the spawner's own position, so there is always
// a point.
Vec3 WildSpawner::RandomPoint() const {
    constexpr int Tries = 10;
    for (int i = 0; i < Tries; ++i) {
        if (const auto point = Steering::RandomWalkablePoint(Owner().Position(), Kind().radius)) return *point;
    }
    return Owner().Position();
}

void WildSpawner::OnDied(Combatant& monster) {
    if (SaveSession::Instance() && KillCredit::Allowed(monster)) PayWildDrops(*SaveSession::Instance(), Kind());
    // Runs for unpaid deaths too, or a monster whose kill earned nothing would not come back.
    Run(Respawn(monster));
}

Routine WildSpawner::Respawn(Ref<Combatant> monster) {
    co_await Seconds(CorpseSeconds);
    monster->Owner().SetActive(false);
    // Where the network brings monsters back, this routine only clears the corpse. The question is
    // put again after the wait, as the answer may have changed by then.
    if (KillCredit::RespawnFromNetwork()) co_return;
    co_await Seconds(Kind().respawnSeconds);
    // A shared map may have brought it back meanwhile.
    if (KillCredit::RespawnFromNetwork() || !monster->IsDead()) co_return;

    // Moved and healed while still inactive: once active, its AI would take the old place as home.
    monster->Owner().SetPosition(RandomPoint());
    monster->HealFull();
    monster->Owner().SetActive(true);
}

}  // namespace game
