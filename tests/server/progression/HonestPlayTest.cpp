/*
 * Plays a seeded random game on two records at once: each move changes a local record, `mine`,
 * through the core classes and queues events that tell the script what happened. Flush hands the
 * queue to the script in batches, and the test then compares the two summaries, so a rule applied
 * differently on either side shows up after the move that caused it. Capture and Claim wait for
 * the script's answer in the middle of a move. Both sides share one clock, `now`, which the moves
 * push forward.
 */
#include "core/eggs/EggCare.h"
#include "core/growth/KillReward.h"
#include "core/items/GearDrops.h"
#include "core/party/Team.h"
#include "core/quests/QuestCatalog.h"
#include "server/progression/ScriptTest.h"

namespace test {
namespace {

using core::Team;

/// Plays at random on a record of its own, as the game does, and reports over a network that loses answers.
class HonestPlay : public ScriptTest, public testing::WithParamInterface<int> {
protected:
    HonestPlay() {
        Begin();
        mine = AfterSceneStart(save, tables);
    }

    void Play() {
        constexpr void (HonestPlay::* Moves[])() = {&HonestPlay::Hunt,      &HonestPlay::Hunt,     &HonestPlay::Capture,
                                                    &HonestPlay::Faint,     &HonestPlay::TendEggs, &HonestPlay::Trade,
                                                    &HonestPlay::UseAnItem, &HonestPlay::Swap,     &HonestPlay::Claim};
        (this->*Any(Moves))();
        // Flushed before the clock jumps by 30 to 429 s, so the script judges the events at the
        // time the move ended.
        Flush();
        now += std::chrono::seconds(30 + dice.Below(400));
    }

    core::SaveData mine;

private:
    template <class List>
    std::ranges::range_value_t<List> Any(const List& list) {
        return list[dice.Below(std::size(list))];
    }

    core::ServerResponse Deliver(std::string_view action, const Json& payload) {
        // Taken once, before the repeats, because Call moves lastBatch on. One call in five is
        // treated as lost and sent again under the same number, which the script must not apply
        // twice.
        const std::int64_t batchId = lastBatch + 1;
        while (dice.Next() < 0.2) Call(action, payload, batchId);
        const core::ServerResponse response = Call(action, payload, batchId);
        // An empty error and an empty rejected list join to "[]", so one comparison checks both.
        EXPECT_EQ(response.error + base::ToJsonText(response.rejected), "[]") << payload;
        return response;
    }

    void Flush() {
        flushed = now;
        // Kills go first and the rest keep their order, so gold and loot reach the script after
        // the kills that explain them: gold, loot, kill becomes kill, gold, loot.
        std::ranges::stable_partition(queue, [](const Json& event) { return event["t"] == "kill"; });
        while (!queue.empty()) {
            const auto end = queue.begin() + std::min<std::ptrdiff_t>(40, std::ssize(queue));
            Deliver("events", {{"events", std::vector(queue.begin(), end)}});
            queue.erase(queue.begin(), end);
        }
    }

    /// On the kind's map, as its monsters come back: two spawners of a kind return one every 15.6 s between them.
    void Hunt() {
        const core::SpawnerKind kind = Any(tables.spawners);
        const std::string member = Any(mine.ownedMembers);
        const std::string active = Team::CanFight(mine, member) ? member : "";
        // A kind with a count of 3 gives a kill every 15.6 / 6 = 2.6 s.
        const auto comeBack = std::chrono::duration_cast<base::Ticks>(15.6s / (2 * kind.count));
        // After an earlier move at least 30 s have passed since the last flush, so the first pass
        // of the loop sends this visit ahead of the kills.
        queue.push_back({{"t", "visit"}, {"scene", kind.scene}});
        for (std::size_t kills = 1 + dice.Below(45); kills > 0; --kills) {
            // The game sends its kills at once, and stops within 10 s when it cannot.
            if (now - flushed >= 10s) Flush();
            now += comeBack;
            const int coins =
                core::SpawnerKind::Coins(kind.gold, std::lerp(0.7f, 1.3f, static_cast<float>(dice.Next())));
            mine.purse.Add(coins);
            queue.push_back({{"t", "gold"}, {"amount", coins}});
            for (const auto& [itemId, chance] : kind.loot) {
                if (dice.Next() <= chance) Loot(itemId);
            }
            // Worked out before Grant adds this kill's experience, so a level gained by the kill
            // does not affect its own drop.
            const int level = core::GearDrops::CreditedLevel(kind.level, mine.tamer.level);
            if (const auto piece = core::GearDrops::Roll(level, ++killsSinceGear, dice.Next(), dice.Next())) {
                killsSinceGear = 0;
                Loot(*piece);
            }
            core::KillReward::Grant(mine, tables, kind.exp, kind.level, active);
            queue.push_back({{"t", "kill"}, {"lvl", kind.level}, {"exp", kind.exp}, {"active", active}});
        }
    }

    void Loot(const std::string& id) {
        inventory.Add(id, 1);
        queue.push_back({{"t", "loot"}, {"id", id}});
    }

    void Capture() {
        const core::SpawnerKind kind = Any(tables.spawners);
        if (!tables.FindPartner(kind.species) || base::Contains(mine.ownedMembers, kind.species)) return;
        const Json request = {{"memberId", kind.species}, {"hp01", 0.1}, {"wildLevel", kind.level}};
        // The script decides the capture, so the request is sent at once and the egg is laid here
        // only if the answer says so. The queue is empty at this point, as Play flushes after each
        // move.
        if (Deliver("capture", request).captured) core::EggCare(mine, now).LayCaptured(kind.species, kind.level, now);
    }

    void Faint() {
        const std::string member = Any(mine.ownedMembers);
        if (!Team::CanFight(mine, member)) return;
        core::EggCare(mine, now).Faint(member, now);
        queue.push_back({{"t", "faint"}, {"memberId", member}});
    }

    void TendEggs() {
        core::EggCare eggs(mine, now);
        if (!eggs.Collect(now).empty()) queue.push_back({{"t", "collect"}});
        // Walks a copy, so that a hatch may change mine.eggs during the loop.
        for (const core::Egg& egg : std::vector(mine.eggs)) {
            if (!core::Hatchery::IsReady(egg, now) ||
                !eggs.HatchCaptured(egg->memberId, now, tables.LevelCapFor(egg->memberId, mine.tamer.level)))
                continue;
            Team::Join(mine, egg->memberId);
            queue.push_back({{"t", "hatch"}, {"memberId", egg->memberId}});
        }
    }

    void UseAnItem() {
        core::EggCare eggs(mine, now);
        const core::Egg egg = eggs.Hatchery().BestEggForItems(now);
        // TryConsume comes last in each condition, so an item is spent only when it can be used,
        // and at most one goes per move.
        if (egg && !egg->captured && inventory.TryConsume("hatch_catalyst", 1)) {
            core::Hatchery::InstantHatch(egg, now);
            queue.push_back({{"t", "use"}, {"id", "hatch_catalyst"}, {"memberId", egg->memberId}});
        } else if (egg && inventory.TryConsume("incubator_warmth", 1)) {
            eggs.ApplyWarmth(egg, now);
            queue.push_back({{"t", "use"}, {"id", "incubator_warmth"}});
        } else if (inventory.TryConsume("nest_slot", 1)) {
            eggs.AddNest(now);
            queue.push_back({{"t", "use"}, {"id", "nest_slot"}});
        }
    }

    void Trade() {
        const core::ItemDefinition item = Any(tables.items.items);
        if (inventory.TryConsume(item.id, 1)) {
            mine.purse.Add(item.sellPrice);
            queue.push_back({{"t", "sell"}, {"id", item.id}});
        }
        const core::ShopOffer offer = Any(Any(tables.shops).offers);
        if (base::Contains(mine.ownedMembers, offer.id) || !mine.purse.TryPay(offer.price)) return;
        if (offer.kind == core::OfferKind::Item) inventory.Add(offer.id, 1);
        if (offer.kind == core::OfferKind::Partner) Team::Join(mine, offer.id);
        queue.push_back({{"t", "buy"}, {"offer", offer.id}});
    }

    void Swap() {
        const std::string leaving = Any(mine.ownedMembers);
        const std::string coming = Any(mine.ownedMembers);
        if (Team::MoveToBox(mine, leaving)) queue.push_back({{"t", "box"}, {"memberId", leaving}});
        if (Team::MoveToTeam(mine, coming)) queue.push_back({{"t", "team"}, {"memberId", coming}});
    }

    void Claim() {
        queue = {{{"t", "talk"}, {"npc", "ren"}}, {{"t", "visit"}, {"scene", "Tirvast_SecretForest"}}};
        Flush();
        // Progress is read from `save`, the script's latest answer, hence the flush above. The
        // loop walks a copy because each Flush in it replaces `save`.
        for (const core::QuestProgress& entry : std::vector(save.quests)) {
            const core::QuestDef& quest = *core::QuestCatalog::Get(entry.id);
            if (entry.claimed || entry.progress < quest.target) continue;
            queue.push_back({{"t", "quest_claim"}, {"id", quest.id}});
            Flush();
            mine.purse.Add(quest.gold);
            mine.tamer.AddExp(quest.exp);
            inventory.Add(quest.itemId, quest.itemCount);
        }
    }

    const core::Tables& tables = script.Tables();
    core::Random dice{static_cast<std::uint64_t>(GetParam())};
    core::Inventory inventory{mine.items};
    std::vector<Json> queue;
    int killsSinceGear = 0;
    base::Ticks flushed{};
};

TEST_P(HonestPlay, IsNeverRefusedAndNeverDiverges) {
    // HasFailure ends the run after a failed EXPECT in Deliver, which does not stop the test by
    // itself.
    for (int move = 0; move < 600 && !HasFailure(); ++move) {
        Play();
        ASSERT_EQ(mine.Summary(), save.Summary()) << "after move " << move;
    }
    // Moves that return early would keep the records equal too, so these checks show that the run
    // got somewhere.
    EXPECT_GT(save.tamer.level, 35);
    EXPECT_GT(save.ownedMembers.size(), 5u);
    EXPECT_EQ(Progress("s08"), 3);
}

// The end of the range is left out: the seeds are 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Seed, HonestPlay, testing::Range(0, 3));

}  // namespace
}  // namespace test
