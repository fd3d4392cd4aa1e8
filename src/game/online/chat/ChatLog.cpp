/*
 * Turns the latest chat lines into one string with colour tags, in the order of NetChat's list.
 * The open chat shows up to six lines in full; the closed one shows up to three, which fade with
 * age.
 */
#include "game/online/chat/ChatLog.h"

#include "base/Text.h"
#include "game/online/chat/NetChat.h"
#include "game/state/ChatDisplay.h"

namespace game::ChatLog {
namespace {

constexpr std::size_t ShownClosed = 3, ShownOpen = 6;
// The fade lies within the life of a line: at 11 seconds of age, 1 of the 2 is left and the
// opacity is .5.
constexpr double LineLife = 12, FadeSeconds = 2;
constexpr std::string_view PartyInk = "7dff9a", NoticeInk = "c8d0dc", OwnInk = "ffd34d", OtherInk = "9fe6ff";

std::string Written(const NetChat::Line& line, double opacity) {
    // The opacity becomes the last two hex digits of the colour: .5 gives 127, written 7f.
    const auto inked = [alpha = base::Truncate(opacity * 255)](std::string_view ink, std::string_view text) {
        return fmt::format("<color=#{}{:02x}>{}</color>", ink, alpha, text);
    };
    if (line.system) return inked(line.party ? PartyInk : NoticeInk, "<i>" + line.text + "</i>");
    const std::string channel = line.party ? inked(PartyInk, "[" + Loc::T("ปาร์ตี้", "Party") + "] ") : "";
    const std::string_view nameInk = line.mine ? OwnInk : line.party ? PartyInk : OtherInk;
    return channel + inked(nameInk, "<b>" + line.who + "</b>") + inked("ffffff", ": " + line.text);
}

}  // namespace

std::string Compose(bool open) {
    if (!open && !ChatDisplay::ShowLines()) return "";
    const auto& lines = NetChat::Lines();
    std::vector<std::string> shown;
    // The smaller of the two counts keeps the start inside a list that is shorter than the limit.
    for (auto line = lines.end() - std::min(lines.size(), open ? ShownOpen : ShownClosed); line != lines.end();
         ++line) {
        const double opacity = open ? 1 : std::min((line->at + LineLife - Time::Real()) / FadeSeconds, 1.);
        // Also keeps negative opacities of expired lines out of the hex digits.
        if (opacity > 0) shown.push_back(Written(*line, opacity));
    }
    return base::Join(shown, "\n");
}

}  // namespace game::ChatLog
