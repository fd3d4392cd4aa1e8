/*
 * Composes the chat log as rich text from the lines held by NetChat, either open with its recent
 * history or closed with a few lines that fade by age. The order in which lines were added decides
 * which are recent, while their time decides only how far a closed chat has faded them.
 * ChatDisplay can silence the closed form without touching the open one.
 */
#include "game/online/chat/ChatLog.h"

#include "engine/ContentTest.h"
#include "game/online/chat/NetChat.h"
#include "game/state/ChatDisplay.h"

namespace game {
namespace {

using ChatLogTest = test::ContentTest;

TEST_F(ChatLogTest, EachKindOfLineHasItsInkAndAClosedChatShowsItsNewestLinesFading) {
    Loc::Set(core::Language::English);
    const double now = Time::Real();
    // The seventh line from the end, so the open log omits it, although its time is later than
    // Niran's.
    NetChat::Add({.who = "Old", .text = "gone", .at = now - 1});
    NetChat::Add({.text = "Server restarts soon", .system = true});
    NetChat::Add({.text = "Ploy joined the party.", .system = true, .party = true});
    NetChat::Add({.who = "Mali", .text = "hello", .mine = true});
    NetChat::Add({.who = "Niran", .text = "this way", .party = true, .at = now - 9});
    NetChat::Add({.who = "Dao", .text = "hi", .at = now - 11.5});
    NetChat::Add({.text = "Welcome", .system = true, .at = now - 12.5});

    const std::string niran =
        "<color=#7dff9aff>[Party] </color><color=#7dff9aff><b>Niran</b></color>"
        "<color=#ffffffff>: this way</color>";
    EXPECT_EQ(ChatLog::Compose(true),
              "<color=#c8d0dcff><i>Server restarts soon</i></color>\n"
              "<color=#7dff9aff><i>Ploy joined the party.</i></color>\n"
              "<color=#ffd34dff><b>Mali</b></color><color=#ffffffff>: hello</color>\n" +
                  niran +
                  "\n<color=#9fe6ffff><b>Dao</b></color><color=#ffffffff>: hi</color>\n"
                  "<color=#c8d0dcff><i>Welcome</i></color>");
    // Of the three newest, one is a quarter of the way into its fade and one is over 12 s old.
    EXPECT_EQ(ChatLog::Compose(false), niran + "\n<color=#9fe6ff3f><b>Dao</b></color><color=#ffffff3f>: hi</color>");

    ChatDisplay::SetMode(ChatShow::BubblesOnly);
    EXPECT_EQ(ChatLog::Compose(false), "");
    EXPECT_TRUE(ChatLog::Compose(true).contains("Welcome"));
    ChatDisplay::SetMode(ChatShow::All);
}

}  // namespace
}  // namespace game
