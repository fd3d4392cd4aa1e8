/*
 * Holds the travel advice as pairs of Thai and English text, one fixed array for each known
 * destination, and turns the right array into strings for the loading screen. TravelTips asks
 * TipsAbout for the array that fits the scene name, then picks one language for each pair. The
 * arrays must not be empty, because the loading screen indexes the result and takes remainders by
 * its size.
 */
#include "game/world/travel/TravelTips.h"

#include <span>

#include "core/Loc.h"
#include "core/TirvastInfo.h"

namespace game {
namespace {

// The order of the two fields matters: the arrays fill them by position, and both have the same
// type, so a swapped pair would compile and show the wrong language.
struct Tip {
    std::string_view th, en;
};

// Also what a scene name unknown to TipsAbout gets, so these lines can appear for a place other
// than the forest.
constexpr Tip ForestTips[] = {
    {"ป่าแห่งความลับมีมอนสเตอร์ธาตุพืช ดิน และแสง ลองพาคู่หูธาตุไฟหรือธาตุลมไปสู้กับ Mossling และ Sporecap",
     "The Forest of Secrets is home to plant, earth and light monsters. Try fire or wind partners against Mossling and "
     "Sporecap"},
    {"Wisp ตัวเล็กและเลือดน้อย แต่โจมตีแรงมาก รีบล้มมันก่อนที่จะโดนรุมจากหลายตัว",
     "Wisps are small and frail but hit very hard. Take them down fast before several gang up on you"},
    {"Thornback วิ่งไล่เร็วและทนมาก อย่าเข้าใกล้ถ้าคู่หูยังเหนื่อยอยู่",
     "Thornbacks are fast chasers and very tough. Keep away while your partner is still worn out"},
    {"เห็ดยักษ์และเส้นพลังของต้นไม้โลกจะเรืองแสงสว่างขึ้นตอนกลางคืน",
     "The giant mushrooms and the World Tree's ley lines glow brighter at night"},
    {"ที่ค่ายพักข้างทางเข้ามีที่ฟักไข่ ใช้พักและฟื้นฟูคู่หูได้เหมือนในเมือง",
     "The camp by the entrance has an incubator. Rest and heal your partners there, just like in town"},
    {"ประตูวาปที่ปากทางป่าพากลับเมืองหลวงได้ทุกเมื่อ",
     "The warp gate at the forest entrance takes you back to the Capital anytime"},
    {"ในป่ามีคู่หูที่จับได้: Ripplet, Zephyl, Pebbur และ Floret ธาตุพืชที่เติบโตเป็นนางฟ้าบินได้",
     "Partners you can capture in the forest: Ripplet, Zephyl, Pebbur, and Floret, a plant type that grows into a "
     "flying fairy"},
};

// Directions and places are plain text here. If the gate or the shop moves, both languages need an
// edit by hand.
constexpr Tip CapitalTips[] = {
    {"เมืองหลวงเป็นเขตปลอดภัย ไม่มีมอนสเตอร์ป่าเข้ามา", "The Capital is a safe zone. No wild monsters get in"},
    {"ร้านคู่หูในย่านตลาดมีคู่หูใหม่ขาย ใช้เหรียญที่ได้จากการต่อสู้",
     "The Partner Shop in the market sells new partners for coins earned in battle"},
    {"ประตูวาปทางตะวันออกพาไปป่าแห่งความลับ มีมอนสเตอร์ให้จับเป็นคู่หู",
     "The east warp gate leads to the Forest of Secrets, where you can capture monsters as partners"},
    {"แตะมินิแมพมุมขวาบนเพื่อเปิดแผนที่ใหญ่ แตะบนแผนที่เพื่อเดินไปยังจุดนั้น",
     "Tap the minimap at the top right to open the full map. Tap the map to walk to that spot"},
    {"กลางคืน น้ำพุกลางเมืองหลวงจะเรืองแสงด้วยพลังมานา", "At night, the fountain in the heart of the Capital glows with mana"},
};

// The levels 40–60, 30 and 99 are written out in both texts and are not read from game data, so a
// change of balance has to be repeated here.
constexpr Tip VolcanoTips[] = {
    {"ภูเขาไฟอันตรายกว่าป่ามาก มอนสเตอร์เลเวล 40–60 เหมาะกับ Tamer เลเวล 30 ขึ้นไป",
     "The Volcano is far more dangerous than the forest. Monsters are level 40–60, best for Tamers level 30+"},
    {"ลาวาเดินข้ามไม่ได้ ใช้ทางเดินเถ้าเสมอ", "You can't walk across lava. Always stick to the ash paths"},
    {"มอนสเตอร์ภูเขาไฟจับเป็นคู่หูได้ทุกตัว ทำให้เลือดเหลือน้อยก่อนแล้วค่อยจับ Ruby Beetle เปลือกแข็งมาก ใช้ธาตุน้ำช่วยได้",
     "Every volcano monster can be captured: wear its HP down first. Ruby Beetles have very hard shells, so Water "
     "partners help"},
    {"ปากปล่องทางเหนือมีมินิบอส Pyroclast เลเวล 99 มีท่าวงดำฆ่าทันที และลาวาปะทุ ต้องกลิ้งหลบให้ทัน",
     "The northern crater holds the level 99 mini-boss Pyroclast, with an instant-kill dark ring and lava eruptions. "
     "Dodge roll in time"},
    {"ค่ายพักข้างประตูวาปมีที่ฟักไข่ ใช้พักและฟื้นฟูคู่หูได้",
     "The camp by the warp gate has an incubator. Rest and heal your partners there"},
};

// The spans point at static arrays and stay valid after the return. Names are compared exactly. A
// new destination needs its own array and a branch above the last return, or it falls through to
// the forest.
std::span<const Tip> TipsAbout(std::string_view scene) {
    if (scene == core::TirvastInfo::CapitalScene) return CapitalTips;
    if (scene == core::TirvastInfo::VolcanoScene) return VolcanoTips;
    return ForestTips;
}

}  // namespace

std::vector<std::string> TravelTips(std::string_view scene) {
    std::vector<std::string> tips;
    // The language is settled while the list is made: a list made before a change of language
    // keeps its old texts.
    for (const auto& [th, en] : TipsAbout(scene)) tips.push_back(core::Loc::T(th, en));
    return tips;
}

}  // namespace game
