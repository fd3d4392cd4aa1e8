/*
 * Shows lines of several lengths in a speech bubble and checks when each one hides itself.
 */
#include "game/online/chat/SpeechBubble.h"

#include "engine/ContentTest.h"
#include "engine/ui/canvas/WorldCanvas.h"

namespace game {
namespace {

using SpeechBubbleTest = test::ContentTest;

TEST_F(SpeechBubbleTest, ALineStaysLongerTheLongerItIsBetweenThreeAndEightSeconds) {
    const struct {
        int length;
        double seconds;
    } cases[] = {{5, 3}, {40, 5.7}, {80, 8}};
    for (const auto [length, seconds] : cases) {
        Entity& plate = Entity::Create("Plate");
        plate.Add<engine::WorldCanvas>();
        SpeechBubble& bubble = SpeechBubble::Create(engine::Widget(plate), {}, Color::White);
        bubble.Show(std::string(length, 'a'));
        // Looks just before and just after the expected end: 40 letters must still show at 5.6 s
        // and be gone at 5.8 s.
        StepFor(seconds - .1);
        EXPECT_TRUE(bubble.Owner().ActiveSelf()) << length;
        StepFor(.2);
        EXPECT_FALSE(bubble.Owner().ActiveSelf()) << length;
        plate.DestroyNow();
    }
}

}  // namespace
}  // namespace game
