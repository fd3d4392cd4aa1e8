/*
 * Builds small scenes of widgets and world text, draws them and checks the pixels that come out,
 * or the number of draws they took. Widgets hang below the fixture's canvas or a world canvas of
 * their own. Draw must follow a change before pixels are read again, since the helpers look at the
 * last picture drawn. Of two world objects in these scenes, the one with the smaller z is nearer
 * to the camera.
 */
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTest.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Masks.h"
#include "engine/ui/canvas/WorldCanvas.h"
#include "engine/ui/kit/Widget.h"

namespace engine {
namespace {

using test::LooksLike;

constexpr Color Red{1, 0, 0}, Blue{0, 0, 1};

/// One unit is one pixel, from the bottom left corner.
class UiDrawingTest : public test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        screen = Widget(Entity::Create("Screen").Add<Canvas>().Owner());
    }

    static Placement At(float x, float y, float side) { return {Anchor::BottomLeft, {x, y}, Vec2(side)}; }

    /// Its left half is white and its right half clear.
    static std::shared_ptr<Sprite> HalfSprite() {
        Image image = Image::Blank({16, 16});
        // Walks the left eight columns row by row: the last i, 127, is {7, 15}.
        for (int i = 0; i < 8 * 16; ++i) image.Set({i % 8, i / 8}, Color::White);
        return std::make_shared<Sprite>(std::make_shared<Texture>(image));
    }

    int PixelsLike(const Color& color) const {
        int count = 0;
        for (int i = 0; i < size.width * size.height; ++i)
            count += glm::distance(Pixel({i % size.width, i / size.width}).Rgb(), color.Rgb()) < .2f;
        return count;
    }

    /// The spans of columns that hold colours of their own: neither dark nor a shade of `tint`.
    std::vector<std::pair<int, int>> ColoredColumns(const Color& tint) const {
        std::vector<std::pair<int, int>> spans;
        for (int x = 0; x < size.width; ++x) {
            int colored = 0;
            for (int y = 0; y < size.height; ++y) {
                const Vec3 rgb = Pixel({x, y}).Rgb();
                // The brightness test must come first: it keeps black pixels from being
                // normalised, which would divide by zero. Normalising drops the brightness, so a
                // half-faded blue of (0, 0, .5) still counts as a shade of the tint (0, 0, 1).
                const bool bright = std::max({rgb.r, rgb.g, rgb.b}) > .25f;
                colored += bright && glm::distance(glm::normalize(rgb), glm::normalize(tint.Rgb())) > .3f;
            }
            // A column needs two such pixels to count, so a stray one neither starts a span nor
            // joins two.
            if (colored < 2) continue;
            // Both ends are inclusive, and a gap of a single column starts a new span: columns 4,
            // 5 and 9 give {4, 5} and {9, 9}.
            if (spans.empty() || spans.back().second < x - 1) spans.emplace_back(x, x);
            spans.back().second = x;
        }
        return spans;
    }

    /// The brightest channel of all, to see how far a text has faded.
    float Brightest() const {
        float brightest = 0.f;
        for (int i = 0; i < size.width * size.height; ++i) {
            const Color pixel = Pixel({i % size.width, i / size.width});
            brightest = std::max({brightest, pixel.r, pixel.g, pixel.b});
        }
        return brightest;
    }

    Widget screen;
};

TEST_F(UiDrawingTest, ShowsEachChangeOfAField) {
    const auto box = screen.AddBox("Box", At(0, 0, 100), Red);
    Draw();
    EXPECT_THAT(Pixel({50, 50}), LooksLike(Red));
    EXPECT_THAT(Pixel({1, 1}), LooksLike(Color::Black)) << "the corner is round";

    box->color = Blue;
    box->fill = Fill::Clockwise;
    box->fillAmount = .75f;
    box.Area().SetPosition({100, 0});
    box.Owner().Add<CanvasGroup>().alpha = .5f;
    Draw();
    // The fill runs clockwise from the top, so three quarters of it reach the upper right, lower
    // right and lower left and leave the upper left empty. Half alpha over black halves the blue.
    for (const Pixels lit : {Pixels(175, 75), Pixels(175, 25), Pixels(125, 25)})
        EXPECT_THAT(Pixel(lit), LooksLike(Blue.Scaled(.5f)));
    EXPECT_THAT(Pixel({125, 75}), LooksLike(Color::Black));
}

TEST_F(UiDrawingTest, ClipsAndMasksBindOnlyWhatIsBelowThem) {
    const Widget clip = screen.AddArea("Clip", At(0, 0, 50));
    clip.Owner().Add<Clip>();
    clip.AddBox("Box", At(0, 0, 90), Red);
    const Widget mask = screen.AddPicture("Mask", At(100, 0, 100), HalfSprite());
    mask.Owner().Add<Mask>();
    mask.AddBox("Box", {}, Red);
    // Lies over the clear half of the mask and yet shows, because it is the mask's sibling and not
    // its child.
    screen.AddBox("After", At(170, 0, 30), Blue);
    Draw();
    EXPECT_THAT(Pixel({40, 40}), LooksLike(Red));
    EXPECT_THAT(Pixel({60, 40}), LooksLike(Color::Black));
    EXPECT_THAT(Pixel({125, 50}), LooksLike(Red));
    EXPECT_THAT(Pixel({175, 50}), LooksLike(Color::Black));
    EXPECT_THAT(Pixel({185, 15}), LooksLike(Blue));
}

TEST_F(UiDrawingTest, SharesDrawsWithoutChangingWhatCoversWhat) {
    Draw();
    // What the screen costs without the widgets, taken off below so that only their own draws
    // count.
    const int drawsWithout = graphics->Counters().draws;
    const auto sprite = HalfSprite();
    for (const float x : {0.f, 60.f, 120.f, 180.f}) {
        const Widget slot = screen.AddBox("Slot", At(x, 0, 50), Red);
        slot.AddPicture("Icon", {}, sprite);
        slot.AddBox("Badge", At(5, 5, 16), Blue);
    }
    Draw();
    // Twelve pieces in at most nine draws. The last slot's pixels prove the order: the slot shows
    // through the icon's clear half, the white half covers the slot, and the badge covers the
    // icon.
    EXPECT_LE(graphics->Counters().draws - drawsWithout, 9);
    EXPECT_THAT(Pixel({215, 30}), LooksLike(Red));
    EXPECT_THAT(Pixel({190, 35}), LooksLike(Color::White));
    EXPECT_THAT(Pixel({193, 13}), LooksLike(Blue));
}

TEST_F(UiDrawingTest, IconsOfTheirOwnLeaveWhatLiesOverThemSharingADraw) {
    Draw();
    const int drawsWithout = graphics->Counters().draws;
    const Widget panel = screen.AddBox("Panel", At(0, 0, 240), Red);
    for (const float x : {0.f, 60.f, 120.f, 180.f}) {
        // Each call makes a new texture, so the icons cannot share a draw: one for the panel, four
        // for the icons and one for all the badges make 6.
        const Widget icon = panel.AddPicture("Icon", At(x, 0, 50), HalfSprite());
        icon.AddBox("Badge", At(5, 5, 16), Blue);
    }
    Draw();
    EXPECT_EQ(graphics->Counters().draws - drawsWithout, 6);
    EXPECT_THAT(Pixel({193, 13}), LooksLike(Blue));
    EXPECT_THAT(Pixel({190, 35}), LooksLike(Color::White));
    EXPECT_THAT(Pixel({215, 30}), LooksLike(Red));
}

TEST_F(UiDrawingTest, TextShowsOnTheScreenAndInTheWorld) {
    const auto label = screen.AddLabel("Label", {}, "ที่<color=#ff0000>นี่</color>", {.size = 90, .outline = {Blue, 3}});
    Draw();
    for (const Color color : {Color::White, Red, Blue}) EXPECT_GT(PixelsLike(color), 300);

    label.SetShown(false);
    TextMesh& sign = Entity::Create("Sign").Add<TextMesh>();
    sign.SetText("!");
    sign.fontSize = 600;
    sign.color = Red;
    const Widget plate(Entity::Create("Plate").Add<WorldCanvas>().Owner());
    // A hundred units make one world unit, so the box below covers x from 2 to 4 and y from 0 to
    // 2, with {3, 1, 0} at its middle.
    plate.Owner().SetLocalScale(.01f);
    plate.AddBox("Bubble", At(200, 0, 200), Blue);
    Draw();
    EXPECT_GT(PixelsLike(Red), 100);
    EXPECT_GT(SeenAt({3, 1, 0}).b, .8f);

    // Stands between the camera and the sign, but leaves the plate at its side in view.
    Renderer& wall = Place(Primitive::Cube, Unlit(Color::Black), {0, 0, -3}, {2, 6, 1});
    Draw();
    EXPECT_EQ(PixelsLike(Red), 0) << "what stands before it hides it";
    EXPECT_GT(SeenAt({3, 1, 0}).b, .8f);

    // A second sign, far aside, is hidden by a wall before it alone, and shows again once the wall has gone.
    wall.Owner().SetPosition({0, 0, 90});
    Draw();
    const int one = PixelsLike(Red);
    TextMesh& aside = Entity::Create("Aside").Add<TextMesh>();
    aside.SetText("!");
    aside.fontSize = 600;
    aside.color = Red;
    aside.Owner().SetPosition({-4, 0, 0});
    Draw();
    // A second sign should about double the count, so half as much again is enough to prove that
    // it shows.
    EXPECT_GT(PixelsLike(Red), one * 3 / 2);
    // The wall is nearer to the camera than the sign, so perspective lines it up with the sign's x
    // of -4 from -2.8.
    wall.Owner().SetPosition({-2.8f, 0, -3});
    Draw();
    EXPECT_NEAR(PixelsLike(Red), one, one / 10) << "only the sign behind the wall is hidden";
    wall.Owner().SetPosition({0, 0, 90});
    Draw();
    EXPECT_GT(PixelsLike(Red), one * 3 / 2);
    aside.Owner().Destroy();
    wall.Owner().SetPosition({0, 0, -3});

    // The sign leans far back, and the scene's depths are coarser than the screen.
    const Quat leaning = Euler({60, 0, 0});
    sign.Owner().SetRotation(leaning);
    RenderSettings::Current().renderScale = .5f;
    wall.Owner().SetPosition({0, 0, 90});
    Draw();
    const int alone = PixelsLike(Red);
    wall.Owner().SetRotation(leaning);
    // The wall is 1 thick, so moving its centre by .5 along its own tilted axis puts its face in
    // the plane of the text, where their depths nearly tie.
    wall.Owner().SetPosition(leaning * Vec3(0, 0, .5f));
    Draw();
    EXPECT_GT(PixelsLike(Red), alone * 9 / 10) << "it does not sink into a board that it lies on";
}

// A plain one, one with a skin tone, a family joined by zero-width joiners and a flag, each one picture of its own
// colours between letters of the text's colour.
TEST_F(UiDrawingTest, EmojiShowInTheirOwnColoursOnTheScreenAndInTheWorld) {
    constexpr std::string_view Line = "ไทย Hi 😀 👍🏽 👨‍👩‍👧‍👦 🇹🇭";
    constexpr float FontSize = 20.f;
    const auto label = screen.AddLabel("Label", {}, Line, {.size = FontSize, .color = Blue, .wrap = false});
    Draw();
    const auto spans = ColoredColumns(Blue);
    ASSERT_EQ(spans.size(), 4u) << "four pictures, apart";
    for (const auto [first, last] : spans) {
        // At size 20 a picture must span between 14 and 30 columns. A family drawn as four people
        // side by side would be wider or fall into more spans.
        EXPECT_GT(last - first, FontSize * .7f) << "a picture as wide as a letter's em, from " << first;
        EXPECT_LT(last - first, FontSize * 1.5f) << "one picture, not its parts, from " << first;
    }
    const float bright = Brightest();
    label->color = Blue.WithAlpha(.5f);
    Draw();
    EXPECT_EQ(ColoredColumns(Blue).size(), 4u);
    // At half alpha over black, letters and pictures alike should reach half of the earlier
    // brightness.
    EXPECT_NEAR(Brightest(), bright / 2.f, .1f) << "they fade with the text";

    label.SetShown(false);
    const Widget bubble(Entity::Create("Bubble").Add<WorldCanvas>().Owner());
    bubble.Owner().SetLocalScale(.02f);
    bubble.AddLabel("Words", At(-100, -50, 200), "Hi 😀 🇹🇭", {.size = 40, .color = Blue, .wrap = false});
    Draw();
    EXPECT_EQ(ColoredColumns(Blue).size(), 2u) << "in a speech bubble";

    bubble.SetShown(false);
    TextMesh& sign = Entity::Create("Sign").Add<TextMesh>();
    sign.SetText("👍🏽");
    sign.fontSize = 300;
    sign.color = Blue;
    Draw();
    const auto signs = ColoredColumns(Blue);
    ASSERT_EQ(signs.size(), 1u) << "on a sign";
    EXPECT_GT(signs[0].second - signs[0].first, 40);
}

TEST_F(UiDrawingTest, AWorldCanvasInsideAnotherDrawsOnceInItsOwnOrder) {
    const auto plate = [](const char* name, float z, const Color& color, int order) {
        Entity& entity = Entity::Create(name);
        entity.Add<WorldCanvas>().sortingOrder = order;
        entity.SetPosition({0, 0, z});
        entity.SetLocalScale(.01f);
        Widget(entity).AddBox("Box", At(200, 0, 200), color);
        return &entity;
    };
    Entity* far = plate("Far", 0, Red, 5);
    Entity& words = far->CreateChild("Words");
    words.Add<WorldCanvas>().sortingOrder = 6;
    Widget(words).AddBox("Bubble", At(200, 0, 200), Blue.WithAlpha(.5f));
    Draw();
    const Color once = SeenAt({3, 1, 0});
    // One coat of half-clear blue over red gives about (.5, 0, .5). Drawn twice it would give
    // (.25, 0, .75), and blue and red would part.
    EXPECT_NEAR(once.b, once.r, .1f) << "one coat of the half-clear bubble over the plate";
    EXPECT_GT(once.b, .3f);

    // Nearer than both, but its order of 5 is below the bubble's 6, so the bubble still tints it.
    // The far plate has order 5 as well, and there the nearer one wins.
    plate("Near", -1, Color{0, 1, 0}, 5);
    Draw();
    const Color covered = SeenAt({3, 1, 0});
    EXPECT_NEAR(covered.b, covered.g, .1f) << "a nearer plate stays below it";
    EXPECT_GT(covered.b, .3f);
    EXPECT_LT(covered.r, .1f);

    const Vec3 spot = camera.WorldToScreen({3, 1, 0});
    // WorldToScreen gives pixels, which are also the units of the screen's canvas, so the box is
    // centred on the point that is looked at.
    screen.AddBox("Hud", At(spot.x - 10, spot.y - 10, 20), Red);
    Draw();
    EXPECT_THAT(SeenAt({3, 1, 0}), LooksLike(Red)) << "the screen's canvas covers the world's, whatever their orders";
}

}  // namespace
}  // namespace engine
