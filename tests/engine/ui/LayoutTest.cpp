/*
 * Checks where rectangles land when they are anchored, loaded from a template, or arranged by
 * columns, rows, grids and fitters. OnScreen gives pixels from the bottom left, while InParent and
 * Local are in layout units, two to a pixel until a test enlarges the screen. Plain rectangles can
 * be read right after a change; the tests of arranged ones call Step first.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/layout/AspectFitter.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/SizeFitter.h"

namespace engine {
namespace {

using LayoutTest = test::UiTest;

TEST_F(LayoutTest, RectanglesReadBackAtOnceAndFollowTheirParents) {
    const Widget frame = screen.AddArea("Frame", {Anchor::TopRight, {-20, -40}, {400, 200}});
    const Widget bar = frame.AddArea("Bar", {Anchor::StretchBottom, {0, 10}, {0, 50}, {.left = 20, .right = 60}});
    // In units the screen is 1920 by 1080. The right edge is 1920 - 20 = 1900 and the top 1080 -
    // 40 = 1040, so the frame spans 1500 to 1900 by 840 to 1040, which halves to these pixels.
    EXPECT_THAT(frame.Area().OnScreen(), Spans(750, 420, 950, 520));
    EXPECT_THAT(bar.Area().OnScreen(), Spans(760, 425, 920, 450));

    frame.Area().SetWidth(600);
    // The frame grows to the left from its fixed right edge, and the bar's left end follows it.
    EXPECT_THAT(bar.Area().OnScreen(), Spans(660, 425, 920, 450));
    bar.Owner().SetParent(&screen.Owner());
    // The bar keeps its margins of 20 and 60 but now measures them from the screen: 20 to 1860
    // units, or 10 to 930 pixels.
    EXPECT_THAT(bar.Area().OnScreen(), Spans(10, 5, 930, 30));
    frame.Area().SetScreenPosition({300, 200});
    // The position given is that of the top right corner, from which 600 by 200 units extend 300
    // by 100 pixels to the left and down.
    EXPECT_THAT(frame.Area().OnScreen(), Spans(0, 100, 300, 200));

    Screen::SetSize({1920, 1080});
    Step();
    // At twice the screen size one unit is one pixel.
    EXPECT_THAT(bar.Area().OnScreen(), Spans(20, 10, 1860, 60));
}

TEST_F(LayoutTest, AuthoredRectanglesAndTheirCopiesStandWhereTheySay) {
    Entity& authored = Assets::Find<Template>("Ui/Rectangles")->Instantiate();
    // The copy has to pass the same checks as the original it was made from.
    for (const Entity* root : {&authored, &authored.Copy()}) {
        const auto boxOf = [&](std::string_view name) { return root->Descendant(name)->Get<UiRect>()->OnScreen(); };
        EXPECT_THAT(boxOf("Corner"), Spans(10, 470, 110, 520));
        EXPECT_THAT(boxOf("Filling"), Spans(10, 470, 110, 520));
        EXPECT_THAT(boxOf("Inset"), Spans(1, 2, 957, 536));
        EXPECT_THAT(boxOf("Header"), Spans(30, 464, 930, 534));
        EXPECT_THAT(boxOf("RightHalf"), Spans(480, 0, 960, 540));
    }
}

TEST_F(LayoutTest, AColumnFollowsItsRowsAsTheyComeGoAndGrow) {
    const Widget list = screen.AddArea("List", {Anchor::TopLeft, {}, {300, 0}});
    list.AsColumn({.padding = Margins::All(10), .spacing = 8}).FitHeight();
    const Widget box = list.AddArea("Box", Sized(0, 50));
    const auto label = list.AddLabel("Label", {}, "สั้น", {.size = 20});
    Step();
    // Heights run down from the parent's top edge. The box starts after the padding of 10 and ends
    // at 60; the label follows after the spacing of 8 and is 27 high.
    EXPECT_THAT(box.Area().InParent(), Spans(10, -60, 290, -10));
    EXPECT_THAT(label.Area().InParent(), Spans(10, -95, 290, -68));

    label->SetText("ข้อความที่ยาวจนต้องขึ้นบรรทัดใหม่แน่นอนเลยทีเดียว");
    Step();
    // The text now takes two lines of 27: 10 + 50 + 8 + 54 + 10 = 132.
    EXPECT_FLOAT_EQ(list.Area().Size().y, 132);
    box.Owner().MoveToLastSibling();
    Step();
    EXPECT_THAT(box.Area().InParent(), Spans(10, -122, 290, -72));
    label.SetShown(false);
    Step();
    // A hidden row takes its spacing with it: 10 + 50 + 10 = 70.
    EXPECT_FLOAT_EQ(list.Area().Size().y, 70);
}

TEST_F(LayoutTest, ABubbleHugsItsTextUpToAWidth) {
    const Widget bubble = screen.AddArea("Bubble", Sized(0, 0)).AsRow({.padding = Margins::Sides(18, 10)});
    bubble.Owner().Add<SizeFitter>(SizeFitter::Fits::Both);
    const auto words = bubble.AddLabel("Text", {}, "Hello there", {.size = 20});
    words.Wish({.maxWidth = 200});
    Step();
    // Measured from the bubble's centre: half the text plus the side padding, and 27 / 2 + 10 =
    // 23.5 for one line.
    EXPECT_THAT(bubble.Area().Local().max, Vec2(words->PreferredWidth() / 2 + 18, 23.5f));

    words->SetText("Hello there, fellow tamer of the forest");
    Step();
    // The text stops at its maximum of 200 and wraps to two lines: 100 + 18 = 118 and 27 + 10 =
    // 37.
    EXPECT_THAT(bubble.Area().Local(), Spans(-118, -37, 118, 37));
}

TEST_F(LayoutTest, RowsGridsAndAspectsShareOutTheirRoom) {
    const Widget row = screen.AddArea("Row", {Anchor::BottomLeft, {}, {500, 100}}).AsRow({.spacing = 10});
    row.AddArea("Fixed", Sized(90, 0));
    const Widget rest = row.AddArea("Rest").Wish({.flexible = 1});
    const Widget picture = rest.AddArea("Picture");
    picture.Owner().Add<AspectFitter>().ratio = 2;
    const Widget grid = screen.AddArea("Grid", {Anchor::TopLeft, {}, {400, 0}});
    grid.AsGrid({.columns = 3, .cellSize = {50, 40}, .spacing = {5, 5}}).FitHeight();
    Widget last;
    for (int i = 0; i < 5; ++i) last = grid.AddArea("Cell");
    Step();
    // The fixed 90 and the spacing of 10 leave the flexible area everything from 100 to 500.
    EXPECT_THAT(rest.Area().InParent(), Spans(100, 0, 500, 100));
    // A ratio of 2 in a room of 400 by 100 is bound by the height, giving 200 by 100 around the
    // centre.
    EXPECT_THAT(picture.Area().InParent(), Spans(-100, -50, 100, 50));
    // The fifth cell of three columns is the second in the second row: 50 + 5 = 55 across and 40 +
    // 5 = 45 down.
    EXPECT_THAT(last.Area().InParent(), Spans(55, -85, 105, -45));

    grid.Owner().Get<GridLayout>()->columns = 2;
    Step();
    // With two columns it opens the third row, 2 * 45 = 90 down.
    EXPECT_THAT(last.Area().InParent(), Spans(0, -130, 50, -90));
}

}  // namespace
}  // namespace engine
