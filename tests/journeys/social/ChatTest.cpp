/*
 * Tests chat from the typed line to what each player sees: cleaning, masking, the log, the bubble
 * over the speaker, unread counts, and the report, mute and block that answer a pest. Mali's side
 * is driven by keys and taps in this process and the others' by commands to their own games, so a
 * line checked there has really travelled. The emoji test goes as far as the drawn pixels,
 * matching the text's vertices with the picture of the frame.
 */
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/canvas/WorldCanvas.h"
#include "engine/ui/graphics/Text.h"
#include "game/online/social/Social.h"
#include "game/state/ChatDisplay.h"
#include "journeys/social/SocialJourney.h"
#include "support/server/Must.h"

namespace test {
namespace {

using engine::Key, game::NetChat, game::Social;
using testing::Contains, testing::ElementsAre, testing::Not;
using ChatJourney = SocialJourney;

bool BubbleOver(const engine::Entity& speaker) {
    return speaker.Descendant("Bubble")->ActiveInHierarchy();
}

/// The shares of the pixels that show each colour picture of the text that have the yellow of a smiling face.
std::vector<float> YellowOfPictures(engine::Text& text, const engine::Image& picture) {
    constexpr float PictureInk = 2.f;
    const bool inWorld = text.Owner().GetInParents<engine::WorldCanvas>();
    const auto& vertices = text.Drawn(1.f).triangles.vertices;
    std::vector<float> shares;
    // Each picture is a run of four vertices. A match skips three and the loop adds the fourth,
    // while other vertices are passed one by one.
    for (std::size_t corner = 0; corner + 4 <= vertices.size(); ++corner) {
        if (vertices[corner].extra.w != PictureInk) continue;
        engine::Bounds seen;
        for (const auto& vertex : std::span(vertices).subspan(corner, 4)) {
            // Text on a world canvas has its vertices in world space, so they must be projected
            // before they can be matched with pixels; other text already has screen positions.
            seen.Include(inWorld ? engine::Camera::Main()->WorldToScreen(vertex.position) : vertex.position);
        }
        corner += 3;
        int yellow = 0, all = 0;
        for (int y = static_cast<int>(seen.min.y); y < static_cast<int>(seen.max.y); ++y) {
            for (int x = static_cast<int>(seen.min.x); x < static_cast<int>(seen.max.x); ++x, ++all) {
                const engine::Color color = picture.At({x, y});
                // Blue must stay well below green: (1, .8, .2) counts, as .2 is less than .48,
                // while white does not, as 1 is not less than .6.
                yellow += color.r > .55f && color.g > .4f && color.b < .6f * color.g;
            }
        }
        // Bounds that cover no pixel give 0 instead of a division by zero.
        shares.push_back(all ? 1.f * yellow / all : 0.f);
    }
    return shares;
}

TEST(ChatTest, CleaningLeavesOneShortLineWithoutTags) {
    // Runs of spaces, the no-break one included, become one, and the ends are trimmed. Tabs, line
    // breaks and other control characters vanish without leaving a space. Only the angle brackets
    // of a tag go, not its letters. The limit is 80, and an emoji counts for more than one: after
    // 79 letters it no longer fits and is dropped whole, not cut in half.
    const std::pair<std::string, std::string> cases[] = {{"  a \u00A0  b  ", "a b"},
                                                         {"a\tb\nc\u0085d", "abcd"},
                                                         {"<b>ดี</b> <> มาก", "bดี/b มาก"},
                                                         {std::string(100, 'x'), std::string(80, 'x')},
                                                         {std::string(79, 'x') + "😀", std::string(79, 'x')}};
    for (const auto& [typed, cleaned] : cases) EXPECT_EQ(NetChat::Clean(typed), cleaned);
}

TEST_F(ChatJourney, LinesTravelMaskedAndTypingMovesNobody) {
    Arrive();
    Companion& niran = Meet("Niran", {"--language", "th"});
    const engine::Vec3 stood = Tamer().Position();
    Press(Key::Enter);
    // While the chat is open, W must not reach the tamer. The same press after Escape does move
    // the tamer, which shows that the key works at all.
    Press(Key::W, .5);
    Type("was <b>shit</b>, shit");
    Press(Key::Enter);
    Type("again");
    Press(Key::Enter);
    EXPECT_EQ(Tamer().Position(), stood);
    // Cleaning joins the first word to the letters of its tags, so it is no longer masked, while
    // the second one is. The line that follows at once is refused with a warning, and its text
    // stays on the screen.
    EXPECT_THAT(ChatTexts(), ElementsAre("was bshit/b, ****", "Slow down a little"));
    EXPECT_TRUE(Sees("again"));
    EXPECT_TRUE(BubbleOver(Tamer().Owner()));
    Look("chat");
    niran.Do("until Mali: was bshit/b, ****");
    EXPECT_TRUE(niran.Sees("2 คนในแมพ  (1)"));
    Press(Key::Escape);
    Press(Key::W, .5);
    EXPECT_NE(Tamer().Position(), stood);

    Say(niran, "สวัสดี เหี้ย");
    EXPECT_TRUE(Sees("Niran: สวัสดี *****"));
    EXPECT_TRUE(BubbleOver(Player("Niran").Owner()));
    Wait(11.5);
    EXPECT_FALSE(Sees("สวัสดี"));
    EXPECT_FALSE(BubbleOver(Player("Niran").Owner()));

    game::ChatDisplay::SetMode(game::ChatShow::Hidden);
    Say(niran, "unseen");
    EXPECT_FALSE(Sees("unseen"));
    EXPECT_FALSE(BubbleOver(Player("Niran").Owner()));
    // The hidden line still counts as unread, the second after the masked one, and opening the
    // chat shows it.
    Tap("2 players here  (2)");
    EXPECT_TRUE(Sees("Niran: unseen"));
}

TEST_F(ChatJourney, EmojiShowInTheirOwnColoursInTheLogAndTheBubble) {
    Arrive();
    Companion& niran = Meet("Niran");
    Say(niran, "ดีจ้า 😀👍🏽");
    Look("chat-emoji");
    AtEachUiSize([&] {
        Wait(.1);
        // A fresh frame is drawn and read for each size, so that the picture agrees with the
        // vertices taken from the texts below.
        engine::Graphics::Current()->DrawFrame();
        const engine::Image picture = engine::Graphics::Current()->ReadPicture();
        int lines = 0;
        for (engine::Text* text : engine::World::Current().FindAll<engine::Text>()) {
            if (!text->ActiveAndEnabled() || !text->Shaped().Plain().contains("😀")) continue;
            ++lines;
            const auto yellow = YellowOfPictures(*text, picture);
            // The thumb and its skin tone are two code points but must come out as one picture;
            // drawn apart, they would make three with the face.
            ASSERT_EQ(yellow.size(), 2u) << text->Owner().Path();
            EXPECT_GT(yellow[0], .25f) << text->Owner().Path() << ": the smiling face shows";
            EXPECT_LT(yellow[1], yellow[0]) << text->Owner().Path() << ": the thumb has a skin of its own";
        }
        EXPECT_EQ(lines, 2) << "the log's line and the bubble";
    });
}

TEST_F(ChatJourney, OnAPhoneSendingClosesTheChatAndChoosingTheChannelDoesNot) {
    options.platform = engine::PlatformKind::Phone;
    Arrive();
    Companion& niran = Meet("Niran");
    FormPartyWith(niran, "Niran");
    // The first tap opens the chat and the second closes it, so that a missing Send button can
    // stand for a closed chat below.
    Tap("OnlinePill");
    Tap("OnlinePill");
    EXPECT_FALSE(Sees("Send"));

    Tap("OnlinePill");
    Tap("Channel");
    // Typing straight after choosing the channel works only if the chat has stayed open.
    Type("follow me");
    Tap("Send");
    EXPECT_FALSE(Sees("Send"));
    niran.Do("until [Party] Mali: follow me");
}

TEST_F(ChatJourney, APestIsReportedMutedAndBlocked) {
    Arrive();
    Companion& niran = Meet("Niran");
    Meet("Ploy");
    const std::string pest = Player("Niran").PlayerId(), bystander = Player("Ploy").PlayerId();
    // The quotes must come through the report's JSON unharmed, and Mali's own line must stay out
    // of the report.
    Say(niran, "go \"away\"");
    Say("no");

    OpenCardOf("Niran");
    Look("player-card");
    Tap("Report player");
    Look("report");
    Tap("Harassment");
    Until("Report sent.");
    base::Json report = Must(
        base::ParseJson(ChildProcess("tirvast-server", {"reports", "--data", Server().DataFolder()}).Finish().output));
    EXPECT_EQ(report["target"], pest);
    EXPECT_EQ(report["reason"], "harass");
    EXPECT_EQ(report["map"], "capital");
    EXPECT_EQ(report["lines"], base::Json::array({"go \"away\""}));

    OpenCardOf("Niran");
    Tap("Report player");
    // A second report this soon is refused, and the way on leads back to the card.
    Tap("Cheating");
    Until("You're reporting too fast.");
    Tap("Buttons/Back");
    Tap("Mute chat");
    Say(niran, "muted line");
    Tap("Unmute");
    Say(niran, "heard line");

    // The question is about the card that asked it, whichever is open by the time it is answered.
    Tap("Block");
    OpenCardOf("Ploy");
    Tap("OK");
    EXPECT_FALSE(Social::IsBlocked(bystander));
    Say(niran, "blocked line");
    // The line said while muted is still missing after the unmuting, so it was dropped and not
    // just held back.
    EXPECT_THAT(ChatTexts(),
                testing::AllOf(Contains("heard line"), Not(Contains("muted line")), Not(Contains("blocked line"))));

    // The pest's invitation ends for him like one that nobody answered, and Mali's game shows
    // nothing of it.
    for (const char* command : {"tap SocialButton", "tap Row/Button", "tap Add friend", "until (blocked)",
                                "tap Invite to party", "until Mali didn't join the party."})
        niran.Do(command);
    EXPECT_FALSE(Sees("invites you"));
}

}  // namespace
}  // namespace test
