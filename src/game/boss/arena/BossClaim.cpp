/*
 * Turns a win into a paid reward. ClaimReward creates a persistent object, notes the boss and the
 * day, and asks the server, or goes straight on when server sync is off. The answer starts
 * Collect, which waits for a save to pay into, calls Pay and then destroys the object. The scene
 * may change at any point between, so the session is looked up anew at each step and no pointer to
 * it is kept across a wait.
 */
#include "game/boss/arena/BossClaim.h"

#include "base/NumberFormat.h"
#include "core/TirvastInfo.h"
#include "core/quests/BossRewards.h"
#include "engine/assets/Scenes.h"
#include "engine/platform/WallClock.h"
#include "game/account/ServerSync.h"
#include "game/field/growth/ProgressionService.h"
#include "game/state/GameMessages.h"
#include "game/state/SaveSession.h"

namespace game {
namespace {

using core::BossRewards;

/// By `core::BossTier`.
constexpr struct {
    std::string_view th, en;
} TierLabels[] = {{"รางวัลชัยชนะครั้งแรก", "First victory reward"},
                  {"รางวัลประจำวัน", "Daily reward"},
                  {"รางวัลซ้ำ (วันนี้รับรางวัลหลักแล้ว)", "Repeat reward (today's main reward already claimed)"}};

// The tier's value is used as an index without a check, so a new tier needs its row in TierLabels,
// in the same order. EXP and items are mentioned only when the reward has some.
std::string Summary(const core::BossReward& reward) {
    const auto& [th, en] = TierLabels[std::to_underlying(reward.tier)];
    std::string text = fmt::format("{}: {}{}", Loc::T(th, en), base::Grouped(reward.gold), Loc::T(" เหรียญ", " coins"));
    if (reward.exp > 0) text += fmt::format(" · {} EXP", base::Grouped(reward.exp));
    if (!reward.items.empty()) text += Loc::T(" + ไอเทม", " + items");
    return text;
}

bool BackAtTitle() {
    return Service<engine::Scenes>().ActiveName() == core::TirvastInfo::BootScene;
}

}  // namespace

void BossClaim::ClaimReward(std::string_view bossId, float fightSeconds) {
    auto& claim = CreatePersistent<BossClaim>("~BossClaim");
    claim.bossId = bossId;
    const SaveSession* session = SaveSession::Instance();
    // The day is fixed when the win is claimed, so a win just before midnight counts for that day
    // even if the answer comes after it. Without a session the device's clock is used.
    claim.today = BossRewards::ThaiDay(session ? session->Now() : engine::WallClock::UtcNow());

    const auto answered = [claim = Ref<BossClaim>(claim)](bool accepted) { claim->Run(claim->Collect(accepted)); };
    if (!ServerSync::Active) return answered(true);
    ServerSync::Request("boss_defeat",
                        fmt::format(R"({{"t":"boss_defeat","id":{},"secs":{}}})", ServerSync::Quote(bossId),
                                    base::Truncate(fightSeconds)),
                        answered);
}

Routine BossClaim::Collect(bool accepted) {
    if (accepted) {
        co_await Until([] { return BackAtTitle() || (SaveSession::Instance() && !ServerSync::Reloading); });
        // Signing in again brings the server's record, which holds the reward already.
        if (!BackAtTitle()) Pay();
    } else {
        GameMessages::Post("เซิร์ฟเวอร์ไม่รับผลการต่อสู้ครั้งนี้ (ชนะเร็วผิดปกติหรือชนะถี่เกินไป)",
                           "The server rejected this fight result (won unusually fast or too often)");
    }
    // Accepted, rejected or back at the title, each path ends here, so no answered claim is left
    // behind.
    Owner().Destroy();
}

void BossClaim::Pay() const {
    // Between scenes there is no record to pay into; online, the server's record, which it paid, comes with the next
    // answer.
    SaveSession* found = SaveSession::Instance();
    if (!found) return;
    SaveSession& session = *found;
    // The reward depends on the wins and the day recorded before this victory, so the record is
    // read before Settle books the new one. Persist comes after the EXP, so that one save holds
    // all of it.
    const core::BossRecord record = BossRewards::Lookup(session.Data, bossId);
    const core::BossReward reward = BossRewards::For(bossId, record.wins, record.day, today);
    BossRewards::Settle(session.Data, session.Inventory, bossId, reward, today);
    if (reward.exp > 0) {
        // The answer may come in a scene that levels nobody up; the record's own rules still count the EXP.
        if (ProgressionService* progression = ProgressionService::Instance())
            progression->GrantTamerExp(reward.exp);
        else
            session.Data.tamer.AddExp(reward.exp);
    }
    session.Persist();
    GameMessages::Post(Summary(reward));
}

}  // namespace game
