#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "base/Record.h"
#include "base/Result.h"
#include "core/eggs/EggRecord.h"
#include "core/growth/MonsterProgress.h"
#include "core/growth/TamerProgress.h"
#include "core/items/BagRules.h"
#include "core/items/ItemStack.h"
#include "core/save/Purse.h"

namespace core {

struct QuestProgress {
    std::string id;
    int progress = 0;
    bool claimed = false;

    RECORD_FIELDS(id, progress, claimed)
};

/// The lifetime counters that quests are measured against.
struct QuestStats {
    int kills = 0;
    int captures = 0;
    int hatches = 0;
    int buys = 0;
    int sells = 0;
    int uses = 0;
    int bosses = 0;

    RECORD_FIELDS(kills, captures, hatches, buys, sells, uses, bosses)
};

struct BossRecord {
    std::string id;
    int wins = 0;
    int day = 0;  // The Thai day of the last first or daily reward.

    RECORD_FIELDS(id, wins, day)
};

struct CareerProgress {
    std::string id;
    int level = 1;
    int exp = 0;

    RECORD_FIELDS(id, level, exp)
};

struct GachaCounter {
    std::string banner;
    int pity = 0;
    int pulls = 0;

    RECORD_FIELDS(banner, pity, pulls)
};

/// Everything the game keeps about one player: the save file, and the server's copy of it.
struct SaveData {
    static constexpr int CurrentVersion = 10;
    static constexpr std::string_view StarterMember = "embit";
    static constexpr std::size_t QuickSlots = 5;

    int saveVersion = CurrentVersion;
    bool characterCreated = false;
    std::string gender;
    std::string playerName;
    std::string lastScene;
    bool hasLastPos = false;
    float lastX = 0;
    float lastY = 0;
    float lastZ = 0;
    float lastYaw = 0;
    bool prologueDone = false;
    bool tutorialDone = false;
    std::int64_t lastSeenUtcTicks = 0;
    int nestSlots = 2;
    std::vector<Egg> eggs;                 // The very eggs that the hatchery holds, also in a copy of this record.
    std::deque<MonsterProgress> monsters;  // Appending leaves references to the others good.
    std::vector<ItemStack> items;
    bool startingItemsGranted = false;
    TamerProgress tamer;
    std::string equippedCostume;
    std::vector<std::string> ownedCostumes;
    std::vector<std::string> ownedMembers = {std::string(StarterMember)};
    std::vector<std::string> storedMembers;  // The owned partners that wait in the Monster Box.
    std::vector<std::string> quickItems;
    Purse purse;
    int bagCapacity = BagRules::DefaultCapacity;
    std::vector<std::string> equippedItems;
    std::vector<std::string> lockedItems;
    std::vector<QuestProgress> quests;
    int questDay = 0;
    QuestStats stats;
    int bossDay = 0;  // From before `bossRecords`; still read for the first boss.
    std::vector<BossRecord> bossRecords;
    std::vector<CareerProgress> careers;
    std::deque<GachaCounter> gachaPity;

    /// A record with no partner yet: the first comes from the opening story.
    static SaveData NewCharacter(std::string_view gender);

    /// Reads a record and upgrades it.
    static base::Result<SaveData> FromJson(std::string_view text);

    /// An `indent` below 0 gives no white space.
    std::string ToJson(int indent = -1) const;

    /// Repairs the record and migrates it to the current version. Doing so again changes nothing.
    void Upgrade();

    MonsterProgress& GetOrCreate(std::string_view memberId);

    /// 0 for a career that is not learned.
    int CareerLevel(std::string_view careerId) const;

    /// The digest by which the game and the server tell whether their records agree.
    std::string Summary() const;

    RECORD_FIELDS(saveVersion, characterCreated, gender, playerName, lastScene, hasLastPos, lastX, lastY, lastZ,
                  lastYaw, prologueDone, tutorialDone, lastSeenUtcTicks, nestSlots, eggs, monsters, items,
                  startingItemsGranted, tamer, equippedCostume, ownedCostumes, ownedMembers, storedMembers, quickItems,
                  purse, bagCapacity, equippedItems, lockedItems, quests, questDay, stats, bossDay, bossRecords,
                  careers, gachaPity)
};

}  // namespace core
