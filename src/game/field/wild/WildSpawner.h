#pragma once

#include "core/tables/SpawnerKind.h"
#include "engine/assets/Template.h"
#include "game/field/combat/Combatant.h"

namespace game {

/// Keeps the monsters of one row of the spawner table round itself, pays for their deaths and brings them back.
/// Their bodies come from the template "Wilds/" + species.
class WildSpawner final : public Component {
public:
    static constexpr float CorpseSeconds = core::SpawnerKind::CorpseSeconds;

    void Describe(Fields& fields) override;
    void OnStart() override;

    /// In the order in which they were made.
    const std::vector<Ref<Combatant>>& Spawned() const { return spawned; }
    const core::SpawnerKind& Kind() const;

private:
    void Spawn(int number);
    Vec3 RandomPoint() const;
    void OnDied(Combatant& monster);
    Routine Respawn(Ref<Combatant> monster);

    std::string kindId;
    std::shared_ptr<engine::Template> body;
    std::vector<Ref<Combatant>> spawned;
    Subscriptions deaths;
};

}  // namespace game
