/*
 * Holds the tutorial's cards, in Thai and English, in the order in which they are shown.
 * TutorialGuide walks the array by index and TutorialOverlay reads the words and the target of the
 * current entry, so adding, removing or moving a card needs no change in either of them. The
 * overlay also takes the total in its "1 / 14" counter from the array's size. The words are views
 * of string literals, which last as long as the program, so nothing here has to be freed or
 * copied.
 */
#include "game/story/tutorial/TutorialStep.h"

namespace game {

// The size is part of the type here and in the header, so both must change with the number of
// cards. One entry too many does not compile, but one too few leaves a blank card at the end. A
// target must equal the name of an entity under the HUD canvas, Thai letters included. If it is
// left out or matches nothing, the card appears without a frame, as for the camera. Adjacent
// literals join with nothing between them, so keep the space or line break at the end of a piece.
// Numbers in the texts, such as level 15, are plain words to update by hand in both languages.
const std::array<TutorialStep, 14> TutorialStep::All{{
    {.title = {"ยินดีต้อนรับสู่ Tirvast!", "Welcome to Tirvast!"},
     .body = {"นี่คือคู่มือสั้นๆ สำหรับการผจญภัยครั้งแรก\n"
              "แตะ \"ถัดไป\" เพื่อไปต่อ หรือ \"ข้าม\" ได้ทุกเมื่อ",
              "Here's a short guide for your first adventure.\n"
              "Tap \"Next\" to continue, or \"Skip\" at any time."},
     .next = {"เริ่มเลย", "Start"}},
    {.title = {"เดิน", "Move"},
     .body = {"ลากจอยสติ๊กมุมซ้ายล่างเพื่อเดิน หรือแตะพื้นเพื่อเดินไปยังจุดนั้น\n"
              "ลองเดินดูสักหน่อย (คู่หูจะเดินตามเอง)",
              "Drag the joystick at the bottom left to move, or tap the ground to walk there.\n"
              "Try walking around a bit (your partner follows you)."},
     .target = "Joystick",
     .doneByWalking = true},
    {.title = {"กล้อง", "Camera"},
     .body = {"ลากนิ้วบนพื้นที่ว่างของจอเพื่อหมุนและเอียงกล้อง\n"
              "ถ่างหรือหุบสองนิ้วเพื่อซูมเข้า-ออก (บนคอม: ลากเมาส์ขวา / ลูกกลิ้ง)",
              "Drag on an empty part of the screen to rotate and tilt the camera.\n"
              "Pinch with two fingers to zoom in and out (PC: right-drag / mouse wheel)."}},
    {.title = {"แผนที่เล็ก", "Minimap"},
     .body = {"มุมขวาบนคือแผนที่ ปุ่ม + / − ซูมแผนที่ และแตะที่แผนที่เพื่อเปิดแผนที่ใหญ่",
              "The map is at the top right. The + / − buttons zoom it, and tapping it opens the big map."},
     .target = "Minimap"},
    {.title = {"ทีมของคุณ", "Your team"},
     .body = {"คู่หูของคุณอยู่ที่ช่องทีมมุมซ้ายบน วงกลมแสดง HP และเลเวล แตะช่องเพื่อสลับตัวที่ออกสนาม (บนคอมกด Tab)\n"
              "ทีมพกได้สูงสุด 4 ตัว ตัวที่เกินจะอยู่ในตู้เก็บมอนสเตอร์",
              "Your partners are in the team slots at the top left. The rings show HP and level. Tap a slot to swap "
              "who's in the field (PC: Tab).\n"
              "Your team holds up to 4 partners. Extras go to the Monster Box."},
     .target = "PartySlot_1"},
    {.title = {"ต่อสู้", "Battle"},
     .body = {"แตะมอนสเตอร์ในฉากเพื่อล็อกเป้า แล้วกดปุ่มโจมตี คู่หูจะช่วยสู้ให้เอง\n"
              "มอนสเตอร์ในป่าสู้กลับ ระวัง HP!",
              "Tap a monster to lock on, then press Attack. Your partner joins the fight on its own.\n"
              "Wild monsters fight back, so watch your HP!"},
     .target = "Attack"},
    {.title = {"สกิลของคู่หู", "Partner skills"},
     .body = {"ปุ่มสกิลใช้ SP และมีเวลาคูลดาวน์ ร่าง Baby มี 1 สกิล เมื่อวิวัฒน์เป็น Rookie จะมี 2 สกิลที่ต่างกัน",
              "Skill buttons use SP and have a cooldown. The Baby form has 1 skill; after it evolves to Rookie it has "
              "2 different skills."},
     .target = "Skill1"},
    {.title = {"วิวัฒน์", "Evolve"},
     .body = {"เมื่อคู่หูถึงเลเวล 15 จะวิวัฒน์เป็น Rookie ได้ด้วยปุ่มนี้ ตัวใหญ่ขึ้นและแข็งแกร่งขึ้น",
              "At level 15 your partner can evolve to Rookie with this button, growing bigger and stronger."},
     .target = "Form"},
    {.title = {"สกิลของ Tamer", "Tamer skills"},
     .body = {"เชียร์ ปราการ และสาปเป็นสกิลของคุณ ช่วยเสริมทีมหรือลดพลังศัตรู ปุ่ม Auto ให้ระบบต่อสู้แทนบางส่วน",
              "Cheer, Guard and Hex are your skills. They boost your team or weaken enemies. The Auto button lets the "
              "game fight for you in part."},
     .target = "Cheer"},
    {.title = {"จับมอนสเตอร์", "Capture monsters"},
     .body = {"เมื่อมีมอนสเตอร์ธาตุที่จับได้อยู่ใกล้ ปุ่ม \"จับ\" จะเรืองแสง กดเพื่อชวนมันมาเป็นคู่หู",
              "When a capturable monster is nearby, the \"Capture\" button glows. Press it to invite the monster to be "
              "your partner."},
     .target = "Capture"},
    {.title = {"ไข่และไอเทม", "Eggs and items"},
     .body = {"ถ้าคู่หูล้ม จะกลายเป็นไข่ในกระเป๋าและฟักเองตามเวลา (ฟักได้ทุกที่)\n"
              "ใช้แถบไอเทมด้านล่าง (บนคอมกดปุ่ม 1–5) กดค้างที่ช่องเพื่อเลือกไอเทมให้ช่องนั้น Incubator Warmth เร่งฟักไข่ (เริ่มเกมมีให้ 5 ชิ้น)",
              "If a partner falls, it becomes an egg in your bag and hatches over time (anywhere).\n"
              "Use the item bar at the bottom (PC: keys 1–5). Hold a slot to choose its item. Incubator Warmth speeds "
              "up hatching (you start with 5)."},
     .target = "QuickItemBar"},
    {.title = {"กระเป๋า", "Bag"},
     .body =
         {"เปิดกระเป๋าเพื่อดูไอเทมและไข่ที่กำลังฟัก เลือกไข่แล้วกด \"ใช้\" เพื่อเร่งฟัก",
          "Open the bag to see your items and hatching eggs. Select an egg and press \"Use\" to speed up hatching."},
     .target = "Menu_กระเป๋า"},
    {.title = {"เมนูและการตั้งค่า", "Menu and settings"},
     .body =
         {"ปุ่มเมนูมุมขวาบนเปิดตู้เก็บมอนสเตอร์ ตั้งไอเทมด่วนปุ่ม 1–5 ตั้งค่าจอภาพ (ความละเอียด เฟรมเรต) และเสียง (เพลง / เอฟเฟกต์ แยกกัน)",
          "The menu button at the top right opens the Monster Box, quick items 1–5, display settings (resolution, "
          "frame rate) and sound (music / effects separately)."},
     .target = "Menu_เมนู"},
    {.title = {"พร้อมแล้ว!", "You're ready!"},
     .body = {"สำรวจป่า สู้ จับคู่หู และเก็บเลเวล\n"
              "เมื่อพร้อม ไปที่ประตูวาร์ปเพื่อเดินทางไปเมืองหลวง ขอให้สนุกกับการผจญภัย!",
              "Explore the forest, fight, capture partners and level up.\n"
              "When you're ready, take the warp gate to the Capital. Enjoy your adventure!"},
     .next = {"เริ่มผจญภัย", "Let's go!"}},
}};

}  // namespace game
