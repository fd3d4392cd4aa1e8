/*
 * Holds the wording of the prologue in Thai and English, with Loc::T choosing between them. The
 * lists are built anew at each call, so a caller must keep its copy while it refers to the beats.
 * The director plays them in order but ties some staging to positions: the waking lines are read
 * by index, and the last beats of Meeting and After are cues. Moving lines there therefore moves
 * the staging too.
 */
#include "game/story/PrologueScript.h"

#include "core/Loc.h"

namespace game::PrologueScript {
namespace {

using core::Loc;

// Name the first field of a Beat, which decides whose name stands over the line and whom the
// camera shows.
constexpr bool ByGuardian = true, ByTamer = false;

// The Thai word for "I", which depends on the speaker's gender. English has one form, so only the
// Thai texts call this.
std::string Me(bool male) {
    return male ? "ผม" : "ฉัน";
}

// The polite particle that closes a Thai phrase, again by the speaker's gender. With male set, Me
// + "จะลองดู" + Pol gives "ผมจะลองดูครับ".
std::string Pol(bool male) {
    return male ? "ครับ" : "ค่ะ";
}

}  // namespace

// The director narrates the whole list, so its length is free. The last line ends in white light
// because the flash into the scene follows it.
std::vector<std::string> OldWorld(bool male) {
    return {
        Loc::T("เสียงรถไฟขบวนสุดท้ายแล่นผ่านไปกลางดึก... แสงนีออนสะท้อนบนถนนเปียกฝน",
               "The last train of the night rumbles past... neon light shimmers on the rain-soaked street."),
        Loc::T(Me(male) + "เป็นแค่คนธรรมดา ที่เดินกลับบ้านหลังเลิกงานเหมือนทุก ๆ วัน",
               "I'm just an ordinary person, walking home after work like any other day."),
        Loc::T(
            "แต่คืนนี้ มีเสียงหนึ่งเรียกชื่อ" + Me(male) + "อยู่ไกลแสนไกล... เสียงที่อ่อนโยน และเศร้าสร้อย",
            "But tonight, a voice calls my name from somewhere far, far away... a voice gentle, and full of sorrow."),
        Loc::T("\"ได้โปรด... ช่วยเราด้วย\"", "\"Please... help us.\""),
        Loc::T("แสงสีทองสว่างวาบขึ้นใต้เท้า แล้วทุกอย่างก็กลายเป็นสีขาวโพลน...",
               "Golden light flares beneath my feet, and then everything dissolves into blinding white..."),
    };
}

// The director takes these by index: the first while the tamer lies, the second once the tamer
// sits, the third in front of the World Tree. There must be at least three, in this order. None of
// them uses a gendered word, so no parameter is needed.
std::vector<std::string> Waking() {
    return {
        Loc::T("...อืม...? พื้นหญ้า...?", "...Mm...? Grass...?"),
        Loc::T("ลมเย็น ๆ กลิ่นดินกับใบไม้... นี่ไม่ใช่ถนนในเมืองแน่ ๆ",
               "A cool breeze, the scent of earth and leaves... This is definitely not a city street."),
        Loc::T("ต้นไม้นั่น... ใหญ่จนเงยหน้าไม่สุดเลย... ที่นี่มัน... ที่ไหนกันแน่",
               "That tree... it's so tall I can't even see the top... Where... where am I?"),
    };
}

// The last beat is the cue for the eggs: the camera turns to them and they rise as it is spoken,
// so a line added after it would take over that cue. Its text names five eggs and their elements,
// whereas the eggs themselves come from the director's own list; a change to one calls for a
// change to the other.
std::vector<Beat> Meeting(bool male) {
    return {
        {ByGuardian,
         Loc::T("ในที่สุด... เจ้าก็ตื่นแล้ว ผู้ถูกเลือกจากต่างโลก", "At last... you have awoken, chosen one from another world.")},
        {ByTamer, Loc::T("ใครน่ะ...! เสียงที่เรียก" + Me(male) + "ในความฝัน คือคุณเหรอ" + Pol(male),
                         "Who's there...?! The voice that called me in my dream... was that you?")},
        {ByGuardian,
         Loc::T("ใช่แล้ว ข้าคือผู้พิทักษ์แห่งแสง ผู้เฝ้าดูแลต้นไม้โลกแห่งทีร์วาสต์ ที่นี่คือทีร์วาสต์ แผ่นดินที่สรรพชีวิตผูกพันกันด้วยสายใยแห่ง ‘พันธะ’",
                "It was. I am the Guardian of Light, keeper of the World Tree of Tirvast. This is Tirvast, a land "
                "where every living thing is joined by the threads of the ‘Bond’.")},
        {ByGuardian,
         Loc::T("แต่ไม่นานมานี้ รอยแยกระหว่างมิติได้เปิดออก เหล่ามอนสเตอร์จากต่างมิติหลั่งไหลเข้ามาทำลายผืนป่า และกำลังคืบคลานไปยังเมืองหลวง",
                "But not long ago, a rift between worlds tore open. Monsters from beyond poured through to ravage the "
                "forest, and now they creep toward the Capital.")},
        {ByGuardian,
         Loc::T("พลังของข้าใกล้หมดลงแล้ว ข้าจึงใช้พลังสุดท้ายของต้นไม้โลก เรียกเจ้าข้ามมาจากโลกของเจ้า โลกที่ไม่มีเวทมนตร์ "
                "แต่มีหัวใจที่ผูกพันกับผู้อื่นได้เสมอ",
                "My strength is nearly spent. So with the last of the World Tree's power, I called you here from your "
                "own world: a world without magic, yet one whose hearts can always bond with others.")},
        {ByTamer, Loc::T("โลกต่างมิติ...? " + Me(male) + "เป็นแค่คนธรรมดานะ" + Pol(male) + " จะไปสู้กับมอนสเตอร์ได้ยังไง",
                         "Another world...? But I'm just an ordinary person. How am I supposed to fight monsters?")},
        {ByGuardian, Loc::T("เจ้าไม่ต้องสู้เพียงลำพัง เทมเมอร์ไม่ได้ใช้คมดาบ แต่ใช้ ‘พันธะ’ เคียงข้างคู่หูที่เชื่อใจกัน",
                            "You need not fight alone. A Tamer wields no blade, only the ‘Bond’, standing side by side "
                            "with a partner they trust.")},
        {ByGuardian, Loc::T("จงดูสิ... ไข่ห้าฟองนี้คือความหวังสุดท้ายที่ต้นไม้โลกเก็บรักษาไว้ ไฟ น้ำ ลม ดิน และพืช",
                            "Behold... these five eggs are the last hope the World Tree has kept safe: fire, water, "
                            "wind, earth, and plant.")},
    };
}

// The guardian flies off while the last beat is spoken, so that beat should stay with the tamer,
// to whom the camera then turns. The partner's name is put into both languages as it is given:
// with "X", the English opens with "Nice to meet you, X."
std::vector<Beat> After(bool male, const std::string& partner) {
    return {
        {ByTamer,
         Loc::T("มันมีชีวิตจริง ๆ ด้วย! ยินดีที่ได้รู้จักนะ " + partner, "It's really alive! Nice to meet you, " + partner + ".")},
        {ByGuardian,
         Loc::T(
             "พันธะแรกเกิดขึ้นแล้ว จากนี้ไป ทางสู่เมืองหลวงอยู่ที่ประตูวาร์ปทางใต้ของป่า ที่นั่นมีผู้คนที่ต้องการความช่วยเหลือ และคู่หูอีกมากมายรอเจ้าอยู่",
             "Your first Bond is forged. From here, the road to the Capital lies through the warp gate south of the "
             "forest. People in need of help, and many more partners, await you there.")},
        {ByGuardian, Loc::T("จงเติบโตไปพร้อมกับคู่หู แล้วปิดรอยแยกนั้นเสีย ข้าจะเฝ้ามองเจ้าอยู่ ณ ต้นไม้โลก เทมเมอร์ผู้ถูกเลือก",
                            "Grow alongside your partner, and seal that rift. I shall watch over you from the World "
                            "Tree, chosen Tamer.")},
        {ByTamer, Loc::T(Me(male) + "จะลองดู" + Pol(male) + "... ไม่สิ ไปด้วยกันนะ " + partner + "!",
                         "I'll give it a try... No, let's do this together, " + partner + "!")},
    };
}

// Shown as the speaker of each beat that has the guardian flag. The guardian also gives this name
// in Meeting, so the two should agree.
std::string Guardian() {
    return Loc::T("ผู้พิทักษ์แห่งแสง", "Guardian of Light");
}

// Spoken once, before the loop of choosing starts; a player who refuses an egg does not hear it
// again.
std::string ChooseLine() {
    return Loc::T("เลือกมาหนึ่งฟอง ฟองที่หัวใจเจ้าเรียกหา มันจะฟักเป็นคู่หูคนแรก และเป็นพลังที่ช่วยกอบกู้โลกใบนี้",
                  "Choose one, the one your heart calls out to. It will hatch into your first partner, and become the "
                  "strength that saves this world.");
}

// Shown anew each time the overview returns, and cleared while an egg is inspected. Pressing the
// egg itself works as well as pressing its tag.
std::string ChooseHint() {
    return Loc::T("แตะป้ายชื่อเหนือไข่เพื่อดูรายละเอียด", "Tap the name tag above an egg to see its details");
}

// Spoken when the egg has reached its hatching place, just before it starts to shake.
std::string HatchLine() {
    return Loc::T("ดีมาก... ปล่อยให้พันธะนำทาง วางใจในตัวมันเถิด",
                  "Well chosen... Let the Bond guide you. Place your trust in it.");
}

// Posted as a game message after the story, and also to a player who returns with a partner and
// skips the story, so it has to make sense without the scenes before it.
std::string Goal() {
    return Loc::T("เป้าหมาย: ไปที่ประตูวาร์ปทางใต้ของป่า เพื่อเดินทางสู่เมืองหลวง",
                  "Goal: Reach the warp gate south of the forest to travel to the Capital");
}

}  // namespace game::PrologueScript
