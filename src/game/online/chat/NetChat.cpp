/*
 * Keeps the newest 40 chat lines in one store and sends what the player types. Send cleans and
 * masks the text, then checks the send gap and the connection before speaking. Sent lines,
 * received ones and notices all pass through Add, which stores them and then tells the listeners.
 */
#include "game/online/chat/NetChat.h"

#include "base/Text.h"
#include "core/chat/ChatFilter.h"
#include "game/online/chat/SelfBubble.h"
#include "game/online/player/NetTamer.h"
#include "game/online/room/NetPresence.h"
#include "game/online/social/SocialParty.h"

namespace game {
namespace {

constexpr std::size_t Keep = 40;
constexpr double SendGap = 1.5;

struct Store {
    std::deque<NetChat::Line> lines;
    double nextSend = 0;
    Event<const NetChat::Line&> added;
};

constexpr bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

}  // namespace

std::string NetChat::Clean(std::string_view text) {
    std::u32string kept;
    for (const char32_t c : base::ToUtf32(text)) {
        // Tabs and line breaks are control characters too, so they vanish instead of turning into
        // spaces: "a", newline, "b" gives "ab".
        if (c == U'<' || c == U'>' || IsControl(c)) continue;
        if (!base::IsWhiteSpace(c)) {
            kept += c;
        } else if (!kept.ends_with(U' ')) {
            // A run of white space shrinks to one space.
            kept += U' ';
        }
    }
    // Trimmed before the cut, so outer spaces use up none of the 80 units.
    return std::string(base::Utf16Prefix(base::Trim(base::ToUtf8(kept)), MaxChars));
}

bool NetChat::Send(std::string_view typed, bool party) {
    const std::string message = core::ChatFilter::Mask(Clean(typed));
    if (message.empty()) return false;
    double& nextSend = Service<Store>().nextSend;
    // A refused try leaves nextSend alone: after a line sent at 10.0 s, the next is taken from
    // 11.5 s on.
    if (Time::Real() < nextSend) {
        SystemLine(Loc::T("พิมพ์เร็วไป รอสักครู่", "Slow down a little"));
        return false;
    }
    NetTamer* me = NetPresence::Me();
    if (!me || !NetPresence::Connected()) {
        SystemLine(Loc::T("ยังไม่ได้เชื่อมต่อห้องของแมพนี้", "Not connected to this map's room yet"));
        return false;
    }

    nextSend = Time::Real() + SendGap;
    party = party && SocialParty::InParty();
    me->Say(message, party);
    Add({.who = me->PlayerName(), .text = message, .pid = me->PlayerId(), .mine = true, .party = party});
    SelfBubble::Show(message);
    return true;
}

void NetChat::SystemLine(std::string text, bool party) {
    Add({.text = std::move(text), .system = true, .party = party});
}

void NetChat::Received(std::string_view who, std::string text, bool party, std::string pid) {
    Add({.who = Clean(who), .text = std::move(text), .pid = std::move(pid), .party = party});
}

void NetChat::Add(Line line) {
    Store& store = Service<Store>();
    store.lines.push_back(line);
    if (store.lines.size() > Keep) store.lines.pop_front();
    // Raised with the local copy, which stays valid even if a listener adds lines that push this
    // one out of the store.
    store.added.Raise(line);
}

Event<const NetChat::Line&>& NetChat::Added() {
    return Service<Store>().added;
}

const std::deque<NetChat::Line>& NetChat::Lines() {
    return Service<Store>().lines;
}

std::vector<std::string> NetChat::RecentLinesOf(std::string_view pid, int max) {
    std::vector<std::string> texts;
    for (const Line& line : Lines()) {
        if (!line.system && line.pid == pid) texts.push_back(line.text);
    }
    // Drops from the front: of five texts with a max of three, the newest three remain, oldest
    // first.
    if (std::ssize(texts) > max) texts.erase(texts.begin(), texts.end() - max);
    return texts;
}

}  // namespace game
