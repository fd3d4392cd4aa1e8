/*
 * Turns kills and granted EXP into levels and carries the levels from the save to the bodies in
 * the scene. A wild monster's death goes through OnAnyDied to GrantKill, which changes the save,
 * has the raised tamer and partners updated and announced, and persists; then the server is told.
 * The save is the source and a combatant holds only what ApplyLevel last gave it, so a level
 * changed in the save has to be applied again. SyncAll does that for the whole team when a member
 * joins or the hatchery changes.
 */
#include "game/field/growth/ProgressionService.h"

#include "game/account/ServerSync.h"
#include "game/field/combat/Combatant.h"
#include "game/field/combat/KillCredit.h"
#include "game/field/eggs/HatcheryController.h"
#include "game/field/party/MonsterForms.h"
#include "game/field/party/PartyFieldController.h"
#include "game/field/wild/WildReward.h"
#include "game/state/GameMessages.h"
#include "game/state/GameTables.h"
#include "game/state/SaveSession.h"

namespace game {
namespace {

constexpr double GapNoticeSeconds = 20;

}  // namespace

TIRVAST_COMPONENT(ProgressionService);

void ProgressionService::Describe(Fields& fields) {
    fields.Required("party", party);
    fields.Required("tamer", tamer);
    fields.Required("hatchery", hatchery);
}

void ProgressionService::OnEnable() {
    subscriptions += Combatant::AnyDied.Subscribe([this](const Combatant& who) { OnAnyDied(who); });
    subscriptions += party->MemberJoined.Subscribe([this](int, const std::string&) { SyncAll(); });
    subscriptions += hatchery->Changed.Subscribe([this] { SyncAll(); });
}

// Points into the session's own data and is null without a session, in which case TamerLevel
// answers 1.
const core::TamerProgress* ProgressionService::Tamer() const {
    SaveSession* session = SaveSession::Instance();
    return session ? &session->Data.tamer : nullptr;
}

int ProgressionService::TamerLevel() const {
    const core::TamerProgress* progress = Tamer();
    return progress ? progress->level : 1;
}

const core::MonsterProgress* ProgressionService::ProgressOfSlot(int slot) const {
    SaveSession* session = SaveSession::Instance();
    const std::string& memberId = party->GetMemberId(slot);
    // GetOrCreate adds a record for a species that has none, so even this query can change the
    // save. The empty id is tested first, so that an empty slot does not get a record.
    return memberId.empty() || !session ? nullptr : &session->Data.GetOrCreate(memberId);
}

int ProgressionService::LevelCapFor(std::string_view memberId) const {
    return GameTables().LevelCapFor(memberId, TamerLevel());
}

void ProgressionService::GrantTamerExp(int exp) {
    SaveSession* session = SaveSession::Instance();
    if (exp <= 0 || !session) return;
    // AddExp has already changed the save when RaiseTamer reads the new level from it. Persist
    // follows even when no level was gained, since the EXP has changed.
    if (session->Data.tamer.AddExp(exp) > 0) RaiseTamer();
    session->Persist();
}

void ProgressionService::SyncAll() {
    tamer->ApplyLevel(TamerLevel());
    for (int slot = 0; slot < PartyFieldController::SlotCount; ++slot) ApplyMember(slot);
}

void ProgressionService::OnAnyDied(const Combatant& who) {
    SaveSession* session = SaveSession::Instance();
    // Only wild monsters whose kill is credited count; deaths of the tamer or the partners end
    // here.
    if (who.faction != Faction::Wild || !KillCredit::Allowed(who) || !session) return;
    const auto* worth = who.Owner().Get<WildReward>();
    // A wild monster without a WildReward still gives EXP, by the unlisted level and amount.
    const int level = worth ? worth->Level : core::SpawnerKind::UnlistedLevel;
    const int exp = worth ? worth->Exp : core::SpawnerKind::UnlistedExp;
    const std::string active = party->GetMemberId(party->Roster().ActiveIndex());
    GrantKill(*session, exp, level, active);
    // The server gets the same level, EXP and active member that the local grant used.
    ServerSync::Kill(level, exp, active);
}

void ProgressionService::GrantKill(SaveSession& session, int exp, int enemyLevel, std::string_view activeMemberId) {
    // Grant writes the new EXP and levels into the save and returns only what changed. The steps
    // below therefore read levels from the save, and none of them may add EXP again.
    const auto reward = core::KillReward::Grant(session.Data, GameTables(), exp, enemyLevel, activeMemberId);
    if (reward.levelGapTooWide) NoteLevelGap();
    if (reward.tamerLevelsGained > 0) RaiseTamer();
    for (const core::KillReward::Partner& partner : reward.partners) RaisePartner(session.Data, partner);
    session.Persist();
}

void ProgressionService::NoteLevelGap() {
    // Keeps a run of such kills from flooding the messages. After a notice at second 100, kills up
    // to and including second 120 are silent, and the next one after that posts again.
    if (Time::Real() - lastGapNotice <= GapNoticeSeconds) return;
    lastGapNotice = Time::Real();
    GameMessages::Post(fmt::format("มอนสเตอร์เลเวลห่างเกิน {} เลเวล จะไม่ได้รับ EXP", core::LevelRules::MaxLevelGap),
                       fmt::format("No EXP from monsters more than {} levels apart", core::LevelRules::MaxLevelGap));
}

void ProgressionService::RaiseTamer() {
    // The level goes on before the heal, so that the heal is reckoned at the new level.
    tamer->ApplyLevel(TamerLevel());
    tamer->HealFull();
    AnyLevelUp.Raise(tamer->Owner());
    GameMessages::Post(fmt::format("Tamer reached Lv {}!", TamerLevel()));
}

// The save must already hold the reward, and the species must have a party slot with a body, since
// both are used here directly.
void ProgressionService::RaisePartner(core::SaveData& save, const core::KillReward::Partner& reward) {
    const int slot = party->SlotOfSpecies(reward.memberId);
    const core::MonsterProgress& progress = save.GetOrCreate(reward.memberId);
    const std::string name = party->GetDisplayName(slot);
    Entity& body = *party->GetBody(slot);

    // A newly unlocked bloom needs this even without a level gained, because ApplyMember also
    // passes on the highest unlocked form.
    if (reward.levelsGained > 0 || reward.unlockedBloom) ApplyMember(slot);
    if (reward.levelsGained > 0) {
        // The event goes out only for a body that is active in the scene; the message is posted
        // for a stowed partner too.
        if (body.ActiveInHierarchy()) AnyLevelUp.Raise(body);
        GameMessages::Post(fmt::format("{} reached Lv {}!", name, progress.level));
    }
    if (reward.unlockedBloom)
        GameMessages::Post(fmt::format("{} can now become {}!", name, body.Get<MonsterForms>()->bloomName));
    if (reward.bondLevelsGained > 0)
        GameMessages::Post(fmt::format("Bond with {} rose to {}", name, progress.bondLevel));
}

void ProgressionService::ApplyMember(int slot) {
    const core::MonsterProgress* progress = ProgressOfSlot(slot);
    // Empty slots end here, as does every slot without a session, which lets SyncAll walk all
    // slots unchecked.
    if (!progress) return;
    const Entity& body = *party->GetBody(slot);
    body.Get<Combatant>()->ApplyLevel(progress->level);
    body.Get<MonsterForms>()->Unlock(progress->highestUnlocked);
}

}  // namespace game
