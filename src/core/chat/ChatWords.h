#pragma once

#include <array>
#include <string_view>

namespace core {

// clang-format off
/// The words that the chat filter knows.
struct ChatWords {
    /// Found anywhere in a line, but those of up to three characters only where they stand apart.
    static constexpr auto ThaiWords = std::to_array<std::u16string_view>({
        u"ควย", u"หี", u"แตด", u"เย็ด", u"เหี้ย", u"เชี่ย", u"สัส", u"สัด", u"ห่า", u"แม่ง", u"มึง",
        u"ไอ้สัตว์", u"อีสัตว์", u"ไอ้สัส", u"อีสัส", u"ไอ้ห่า", u"อีห่า", u"อีดอก", u"อีตัว", u"กะหรี่", u"กระหรี่",
        u"ส้นตีน", u"ระยำ", u"จัญไร", u"ชาติหมา", u"ชาติชั่ว", u"สันดานหมา", u"พ่อมึง", u"แม่มึง", u"หัวควย", u"หน้าหี",
        u"เงี่ยน", u"ชักว่าว", u"ตอแหล", u"อีควาย", u"ไอ้ควาย", u"ไอ้เวร", u"อีเวร", u"ไอ้โง่", u"อีโง่", u"เสือก"});

    /// Ordinary words with a rude one inside.
    static constexpr auto ThaiAllowed = std::to_array<std::u16string_view>(
        {u"เชี่ยว", u"เหี้ยม", u"แม่งาน", u"แกงกะหรี่", u"ผงกะหรี่", u"กะหรี่ปั๊บ"});

    /// Matched as whole words, in lower case.
    static constexpr auto EnglishWords = std::to_array<std::string_view>({
        "fuck", "fucks", "fucked", "fucker", "fuckers", "fucking", "motherfucker", "motherfucking", "shit", "shits",
        "shitty", "bullshit", "bitch", "bitches", "bastard", "ass", "asshole", "assholes", "dumbass", "dick",
        "dickhead", "cock", "cunt", "pussy", "twat", "wanker", "slut", "whore", "blowjob", "fag", "faggot", "nigger",
        "nigga", "retard"});
};
// clang-format on

}  // namespace core
