/*
 * Holds the fixed table of careers and looks entries up by id. Each entry joins an id and a
 * teacher from the quest catalog to Thai and English texts and a list of perks. The table is the
 * one source for both functions, so a career added to it can be listed and looked up without other
 * changes here.
 */
#include "core/careers/CareerCatalog.h"

#include "base/Lists.h"
#include "core/quests/QuestCatalog.h"

namespace core {

std::span<const CareerDef> CareerCatalog::All() {
    // Static, so the span returned below stays valid after the call; a local array would leave it
    // dangling. The designated initializers must follow the order in which CareerDef declares its
    // fields. The percentages in the perks are part of the wording, not separate values, so the
    // Thai and English texts have to be changed together.
    static const CareerDef careers[] = {
        {.id = CareerIds::Harmonist,
         .teacher = QuestCatalog::May,
         .nameTh = "ผู้ประสาน",
         .nameEn = "Harmonist",
         .descTh = "ผู้ให้กำลังใจและปกป้องคู่หูในสนามรบ",
         .descEn = "Cheers on and protects partners in battle",
         .xpFromTh = "ใช้ เชียร์ / ปราการ ให้คู่หู",
         .xpFromEn = "Using Cheer / Guard on your partner",
         .perks = {{1, "เชียร์ให้พลังวิวัฒน์ +10%", "Cheer gives +10% Evolve energy"},
                   {5, "คูลดาวน์เชียร์/ปราการ −10%", "Cheer/Guard cooldown −10%"},
                   {8, "คูลดาวน์เชียร์/ปราการ −20%", "Cheer/Guard cooldown −20%"}}},
        {.id = CareerIds::Bondcatcher,
         .teacher = QuestCatalog::May,
         .nameTh = "นักล่าผูกพัน",
         .nameEn = "Bondcatcher",
         .descTh = "ผู้เชี่ยวชาญการผูกพันกับมอนสเตอร์ป่า",
         .descEn = "An expert at bonding with wild monsters",
         .xpFromTh = "ใช้ Bond Capture (จับสำเร็จได้มากกว่า)",
         .xpFromEn = "Using Bond Capture (more for a successful capture)",
         .perks = {{3, "โอกาสจับ +3%", "Capture chance +3%"},
                   {5, "SP ที่ใช้จับ −20%", "Capture SP cost −20%"},
                   {7, "โอกาสจับ +6% (รวม)", "Capture chance +6% (total)"}}},
        {.id = CareerIds::Nestkeeper,
         .teacher = QuestCatalog::Ren,
         .nameTh = "ผู้ดูแลไข่",
         .nameEn = "Nestkeeper",
         .descTh = "ผู้ดูแลไข่และเครื่องฟัก ทำให้ไข่ฟักไวขึ้น",
         .descEn = "Cares for eggs and incubators so eggs hatch faster",
         .xpFromTh = "ไข่ฟัก, ใช้ Warmth / Catalyst",
         .xpFromEn = "Hatching eggs, using Warmth / Catalyst",
         .perks = {{1, "Warmth ลดเวลาฟัก 55% (จาก 50%)", "Warmth cuts hatch time by 55% (up from 50%)"},
                   {3, "เวลาฟักไข่ −5%", "Egg hatch time −5%"},
                   {5, "เวลาฟักไข่ −10%", "Egg hatch time −10%"},
                   {7, "Warmth ลดเวลาฟัก 65%", "Warmth cuts hatch time by 65%"}}},
    };
    return careers;
}

// Searches by id and not by teacher, since two of the careers share a teacher.
const CareerDef* CareerCatalog::Get(std::string_view id) {
    // Only the span is local; the entries it refers to live in the static table.
    const auto all = All();
    return base::Find(all, id, &CareerDef::id);
}

}  // namespace core
