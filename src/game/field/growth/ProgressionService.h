#pragma once

#include "core/growth/KillReward.h"
#include "core/save/SaveData.h"
#include "game/Prelude.h"

namespace game {

class Combatant;
class HatcheryController;
class PartyFieldController;
class SaveSession;

/// Turns kills into EXP and bond, and keeps the fighters at the levels that the record gives them.
class ProgressionService final : public Component {
public:
    /// After the hatchery, and before the party summons anyone.
    static constexpr int Order = -40;

    static ProgressionService* Instance() { return instance; }
    /// With the body that rose.
    static inline Event<Entity&> AnyLevelUp;

    void Describe(Fields& fields) override;
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnStart() override { SyncAll(); }
    void OnDisable() override { subscriptions = {}; }

    /// Null without a save.
    const core::TamerProgress* Tamer() const;
    /// Null for a slot that is not on the team.
    const core::MonsterProgress* ProgressOfSlot(int slot) const;
    int LevelCapFor(std::string_view memberId) const;

    /// For the rewards of quests and bosses.
    void GrantTamerExp(int exp);
    void SyncAll();

private:
    void OnAnyDied(const Combatant& who);
    void GrantKill(SaveSession& session, int exp, int enemyLevel, std::string_view activeMemberId);
    void NoteLevelGap();
    void RaiseTamer();
    void RaisePartner(core::SaveData& save, const core::KillReward::Partner& reward);
    void ApplyMember(int slot);
    int TamerLevel() const;

    static inline Ref<ProgressionService> instance;

    Ref<PartyFieldController> party;
    Ref<Combatant> tamer;
    Ref<HatcheryController> hatchery;

    double lastGapNotice = -100;
    Subscriptions subscriptions;
};

}  // namespace game
