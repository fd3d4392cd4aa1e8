/*
 * Holds the quests as one fixed table and answers questions about it. `All` owns the table, `Get`
 * searches it by id, and `NpcName` and `RewardText` turn its ids and numbers into readable text.
 * The definitions are shared and read-only; a player's progress is kept apart from them, in
 * `SaveData::quests`. Names and the word for coins are given in Thai and English and go through
 * `Loc::T` at each call, while ids are the same in both languages.
 */
#include "core/quests/QuestCatalog.h"

#include "base/Lists.h"
#include "base/NumberFormat.h"
#include "base/Text.h"

namespace core {

// The table is built on the first call and lives until the program ends, so spans and pointers
// into it stay good. The initializers must follow the order of the fields in `QuestDef`. A field
// left out is empty or 0. `param` is filled for "talk" and "visit" goals alone, and `giver` for
// `Npc` quests alone. Texts that name a number repeat `target` by hand, so the 5 of s03 stands in
// three places that must change together. A `prereq` has to be the id of another row, as n03 names
// n02; the compiler checks neither these ids nor the `obj` words.
std::span<const QuestDef> QuestCatalog::All() {
    using enum QuestKind;
    // clang-format off
    static const QuestDef quests[] = {
        {.id = "s01", .kind = Story, .titleTh = "ก้าวแรกในเมืองหลวง", .titleEn = "First steps in the Capital",
         .descTh = "ไปทักทายอาจารย์เรนที่ร้านคู่หูกลางเมือง",
         .descEn = "Say hello to Master Ren at the partner shop in the town center",
         .obj = "talk", .target = 1, .param = Ren, .gold = 100, .exp = 20},
        {.id = "s02", .kind = Story, .titleTh = "ลมหายใจแห่งป่าลับ", .titleEn = "Breath of the Forest of Secrets",
         .descTh = "เดินทางไปป่าลับผ่านประตูวาป", .descEn = "Travel to the Forest of Secrets through the warp gate",
         .obj = "visit", .target = 1, .param = std::string(Forest), .gold = 100, .exp = 30},
        {.id = "s03", .kind = Story, .titleTh = "ฝึกฝนกับคู่หู", .titleEn = "Training with your partner",
         .descTh = "ให้คู่หูล้มมอนสเตอร์ป่า 5 ตัว", .descEn = "Have your partner defeat 5 wild monsters",
         .obj = "kill", .target = 5, .gold = 150, .exp = 60},
        {.id = "s04", .kind = Story, .titleTh = "สัมพันธ์ใหม่", .titleEn = "A new bond",
         .descTh = "ใช้ Bond Capture จับมอนสเตอร์ให้สำเร็จ 1 ตัว",
         .descEn = "Use Bond Capture to capture 1 monster",
         .obj = "capture", .target = 1, .gold = 300, .exp = 120, .itemId = "bond_tonic", .itemCount = 3},
        {.id = "s05", .kind = Story, .titleTh = "ไข่ที่รอวันเกิด", .titleEn = "An egg awaiting its birth",
         .descTh = "เก็บมอนสเตอร์ที่ฟักออกจากไข่ 1 ตัว", .descEn = "Collect 1 monster hatched from an egg",
         .obj = "hatch", .target = 1, .gold = 200, .exp = 100, .itemId = "incubator_warmth", .itemCount = 2},
        {.id = "s06", .kind = Story, .titleTh = "พ่อค้าหน้าใหม่", .titleEn = "New merchant",
         .descTh = "ขายของที่ร้านค้า 3 ครั้ง", .descEn = "Sell items at the shop 3 times",
         .obj = "sell", .target = 3, .gold = 200, .exp = 80},
        {.id = "s07", .kind = Story, .titleTh = "เติบโตขึ้น", .titleEn = "Growing stronger",
         .descTh = "พัฒนา Tamer ให้ถึงเลเวล 5", .descEn = "Raise your Tamer to level 5",
         .obj = "level", .target = 5, .gold = 500, .exp = 200, .itemId = "hatch_catalyst", .itemCount = 1},
        {.id = "s08", .kind = Story, .titleTh = "ทีมสามสหาย", .titleEn = "Trio of friends",
         .descTh = "มีคู่หูในครอบครองครบ 3 ตัว", .descEn = "Have 3 partners",
         .obj = "partners", .target = 3, .gold = 1000, .exp = 400, .itemId = "armor_royal_violet", .itemCount = 1},
        {.id = "n01", .kind = Npc, .titleTh = "ลูกค้าประจำ", .titleEn = "Regular customer",
         .descTh = "ซื้อของที่ร้านคู่หู 3 ครั้ง", .descEn = "Buy items at the partner shop 3 times",
         .obj = "buy", .target = 3, .giver = Ren,
         .gold = 150, .exp = 40, .itemId = "incubator_warmth", .itemCount = 1},
        {.id = "n02", .kind = Npc, .titleTh = "ตัวป่วนในป่า", .titleEn = "Trouble in the forest",
         .descTh = "ล้มมอนสเตอร์ป่า 15 ตัวให้กิลด์", .descEn = "Defeat 15 wild monsters for the guild",
         .obj = "kill", .target = 15, .giver = May, .prereq = "s04", .gold = 400, .exp = 150},
        {.id = "n03", .kind = Npc, .titleTh = "สารจากกิลด์", .titleEn = "Word from the guild",
         .descTh = "นำจดหมายของเมย์ไปให้อาจารย์เรน", .descEn = "Deliver May's letter to Master Ren",
         .obj = "talk", .target = 1, .param = Ren, .giver = May, .prereq = "n02",
         .gold = 150, .exp = 60},
        {.id = "n04", .kind = Npc, .titleTh = "คู่หูหน้าใหม่", .titleEn = "New partners",
         .descTh = "จับมอนสเตอร์เพิ่ม 3 ตัว", .descEn = "Capture 3 more monsters",
         .obj = "capture", .target = 3, .giver = May, .prereq = "s07",
         .gold = 600, .exp = 250, .itemId = "hatch_catalyst", .itemCount = 1},
        {.id = "d01", .kind = Daily, .titleTh = "นักล่ายามเช้า", .titleEn = "Morning hunter",
         .descTh = "ล้มมอนสเตอร์ 10 ตัว", .descEn = "Defeat 10 monsters",
         .obj = "kill", .target = 10, .gold = 120, .exp = 40},
        {.id = "d02", .kind = Daily, .titleTh = "นักล่าตัวยง", .titleEn = "Seasoned hunter",
         .descTh = "ล้มมอนสเตอร์ 25 ตัว", .descEn = "Defeat 25 monsters",
         .obj = "kill", .target = 25, .gold = 250, .exp = 90},
        {.id = "d03", .kind = Daily, .titleTh = "ผูกสัมพันธ์", .titleEn = "Making bonds",
         .descTh = "จับมอนสเตอร์ 1 ตัว", .descEn = "Capture 1 monster",
         .obj = "capture", .target = 1, .gold = 150, .exp = 50},
        {.id = "d04", .kind = Daily, .titleTh = "ขายของเก่า", .titleEn = "Clearing out",
         .descTh = "ขายของที่ร้าน 5 ครั้ง", .descEn = "Sell items at the shop 5 times",
         .obj = "sell", .target = 5, .gold = 100, .exp = 30},
        {.id = "d05", .kind = Daily, .titleTh = "ช้อปปิ้ง", .titleEn = "Shopping",
         .descTh = "ซื้อของที่ร้าน 2 ครั้ง", .descEn = "Buy items at the shop 2 times",
         .obj = "buy", .target = 2, .gold = 80, .exp = 25},
        {.id = "d06", .kind = Daily, .titleTh = "ไข่ใบใหม่", .titleEn = "A new egg",
         .descTh = "ฟักไข่ให้สำเร็จ 1 ใบ", .descEn = "Hatch 1 egg",
         .obj = "hatch", .target = 1, .gold = 150, .exp = 40, .itemId = "incubator_warmth", .itemCount = 1},
        {.id = "d07", .kind = Daily, .titleTh = "ดูแลคู่หู", .titleEn = "Partner care",
         .descTh = "ใช้ไอเทม 2 ครั้ง", .descEn = "Use items 2 times",
         .obj = "use", .target = 2, .gold = 80, .exp = 30},
        {.id = "d08", .kind = Daily, .titleTh = "สำรวจป่า", .titleEn = "Forest scouting",
         .descTh = "เดินทางไปป่าลับ", .descEn = "Travel to the Forest of Secrets",
         .obj = "visit", .target = 1, .param = std::string(Forest), .gold = 80, .exp = 30},
        {.id = "a01", .kind = Achievement, .titleTh = "นักล่ามือใหม่", .titleEn = "Novice hunter",
         .descTh = "ล้มมอนสเตอร์รวม 100 ตัว", .descEn = "Defeat 100 monsters in total",
         .obj = "kill", .target = 100, .gold = 500, .exp = 200},
        {.id = "a02", .kind = Achievement, .titleTh = "นักล่าระดับตำนาน", .titleEn = "Legendary hunter",
         .descTh = "ล้มมอนสเตอร์รวม 500 ตัว", .descEn = "Defeat 500 monsters in total",
         .obj = "kill", .target = 500, .gold = 2000, .exp = 800, .itemId = "charm_storm_feather", .itemCount = 1},
        {.id = "a03", .kind = Achievement, .titleTh = "นักสะสม", .titleEn = "Collector",
         .descTh = "จับมอนสเตอร์รวม 5 ตัว", .descEn = "Capture 5 monsters in total",
         .obj = "capture", .target = 5, .gold = 800, .exp = 300},
        {.id = "a04", .kind = Achievement, .titleTh = "พ่อแม่ของไข่", .titleEn = "Egg parent",
         .descTh = "ฟักไข่รวม 10 ใบ", .descEn = "Hatch 10 eggs in total",
         .obj = "hatch", .target = 10, .gold = 800, .exp = 300},
        {.id = "a05", .kind = Achievement, .titleTh = "พ่อค้าตัวจริง", .titleEn = "True merchant",
         .descTh = "ขายของรวม 50 ครั้ง", .descEn = "Sell items 50 times in total",
         .obj = "sell", .target = 50, .gold = 1000, .exp = 300},
        {.id = "a06", .kind = Achievement, .titleTh = "นักช้อป", .titleEn = "Shopaholic",
         .descTh = "ซื้อของรวม 30 ครั้ง", .descEn = "Buy items 30 times in total",
         .obj = "buy", .target = 30, .gold = 600, .exp = 200},
        {.id = "a07", .kind = Achievement, .titleTh = "Tamer เลเวล 10", .titleEn = "Tamer level 10",
         .descTh = "พัฒนา Tamer ถึงเลเวล 10", .descEn = "Raise your Tamer to level 10",
         .obj = "level", .target = 10, .gold = 1500, .exp = 500, .itemId = "helm_indigo_steel", .itemCount = 1},
        {.id = "a08", .kind = Achievement, .titleTh = "Tamer เลเวล 20", .titleEn = "Tamer level 20",
         .descTh = "พัฒนา Tamer ถึงเลเวล 20", .descEn = "Raise your Tamer to level 20",
         .obj = "level", .target = 20, .gold = 4000, .exp = 1500, .itemId = "ring_azure_gem", .itemCount = 1},
        {.id = "a10", .kind = Achievement, .titleTh = "ผู้พิชิต Sperm Cell", .titleEn = "Sperm Cell conqueror",
         .descTh = "ล้มมินิบอส Sperm Cell ในป่าลับ",
         .descEn = "Defeat the Sperm Cell mini-boss in the Forest of Secrets",
         .obj = "boss", .target = 1, .gold = 2000, .exp = 1000},
        {.id = "a09", .kind = Achievement, .titleTh = "ครอบครัวใหญ่", .titleEn = "Big family",
         .descTh = "มีคู่หูครบ 5 ตัว", .descEn = "Have 5 partners",
         .obj = "partners", .target = 5, .gold = 1500, .exp = 600},
    };
    // clang-format on
    return quests;
}

// Gives null when no quest has the id, so a caller must check before following the pointer. The
// quest belongs to the static table: the pointer may be kept, but is not the caller's to delete.
// Ids must stay unique in the table, or one of the rows that share an id could not be reached from
// here.
const QuestDef* QuestCatalog::Get(std::string_view id) {
    // Only a view: the quest found lies in the table behind it, so the result outlives this local.
    const auto all = All();
    return base::Find(all, id, &QuestDef::id);
}

// The comparisons are of text, not of addresses, because `id` is a `string_view`. An id that is
// neither of the two comes back unchanged, so a new NPC shows as its bare id until it has a line
// here, and an empty id gives an empty name. `Npcs` in the header lists the same ids and has to be
// kept in step.
std::string QuestCatalog::NpcName(std::string_view id) {
    if (id == Ren) return Loc::T("อาจารย์เรน", "Master Ren");
    if (id == May) return Loc::T("เมย์ · เจ้าหน้าที่กิลด์", "May · Guild Clerk");
    return std::string(id);
}

// Lists coins, EXP and item in that order, leaving out what the quest does not give. In English,
// s03 reads as 150 coins and 60 EXP, two parts with one separator; s04 reads as 300 coins, 120 EXP
// and the tonic's name with " x3". The item's name comes from the catalog passed in, since the
// quest knows only its id.
std::string QuestCatalog::RewardText(const QuestDef& quest, const ItemCatalog& items) {
    // Parts are collected first and joined at the end, so no separator has to be added or dropped
    // when one of them is missing.
    std::vector<std::string> parts;
    if (quest.gold > 0) parts.push_back(base::Grouped(quest.gold) + Loc::T(" เหรียญ", " coins"));
    // Written alike in both languages, so it does not go through `Loc::T`.
    if (quest.exp > 0) parts.push_back(base::Grouped(quest.exp) + " EXP");
    if (!quest.itemId.empty()) {
        // A count shows from 2 up: s05 adds " x2", while s07, with one catalyst, shows the name
        // alone. An item whose `itemCount` was left at its default of 0 would show in the same way
        // as a single one.
        const std::string count = quest.itemCount >= 2 ? " x" + std::to_string(quest.itemCount) : "";
        parts.push_back(items.NameOf(quest.itemId) + count);
    }
    return base::Join(parts, "  ·  ");
}

}  // namespace core
