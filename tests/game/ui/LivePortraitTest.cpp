/*
 * Checks how a live head shot is laid out on a HUD card and where its camera is placed. The first
 * test builds a card, adds LivePortrait to its portrait picture and inspects the view that appears
 * on the card. The second needs no card: it hands FrameHead a figure with one named bone and fixed
 * bounds, and compares the point looked at and the eye.
 */
#include "game/ui/figure/LivePortrait.h"

#include "engine/ContentTest.h"
#include "engine/render/resources/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/Masks.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/kit/Widget.h"

namespace game {
namespace {

using engine::Anchor, engine::UiRect;
using LivePortraitTest = test::ContentTest;

// The head shot takes the back's place and shape, or, on a card without one, a square a little inside the drawing.
TEST_F(LivePortraitTest, TheHeadShotIsShapedByThePortraitsBackOrCutSquareWithout) {
    const auto drawing = Assets::Find<engine::Sprite>("UI/Hud/portrait_female");
    const auto back = Assets::Find<engine::Sprite>("UI/Hud/portrait_back");
    // With a back, the view copies its size, place and sprite. Without one it stays at the
    // portrait's own place, has no sprite and measures .92 of the drawing: 128 becomes 117.76.
    const struct {
        bool withBack;
        Vec2 size;
        std::shared_ptr<engine::Sprite> shape;
    } cases[] = {{true, {132, 132}, back}, {false, {117.76f, 117.76f}, nullptr}};
    for (const auto& [withBack, size, shape] : cases) {
        Entity& hud = Entity::Create("Hud");
        const engine::Widget card = engine::Widget(hud).AddCanvas(0).AddArea("Card");
        if (withBack) card.AddPicture("PortraitBack", {Anchor::Left, {70, 0}, {132, 132}}, back);
        const auto portrait = card.AddPicture("Portrait", {Anchor::Left, {72, 0}, {128, 128}}, drawing);
        portrait.Owner().Add<LivePortrait>();
        Step(2);

        // The view is the portrait's next sibling, not its child, so it is looked up on the card.
        Entity& view = *card.Owner().Child("LivePortrait");
        EXPECT_EQ(view.SiblingIndex(), portrait.Owner().SiblingIndex() + 1);
        EXPECT_EQ(UiRect::Of(view).Size(), size);
        EXPECT_EQ(UiRect::Of(view).Position(), Vec2(withBack ? 70 : 72, 0));
        EXPECT_EQ(view.Get<engine::UiImage>()->sprite, shape);
        EXPECT_FALSE(view.Get<engine::UiImage>()->takesPointer);
        EXPECT_NE(view.Get<engine::Mask>(), nullptr);
        EXPECT_FALSE(view.Child("Face")->Get<engine::RawImage>()->Enabled()) << "until the first head shot";
        hud.Destroy();
        Step();
    }
}

// A figure 2 m tall: its neck frames the head, else a head bone that sits low enough, else the usual share of the
// height.
TEST_F(LivePortraitTest, TheHeadIsFramedOnTheNeckOrTheHeadOrTheUsualShareOfTheFigure) {
    // Let H be the height from the framing point to the top of the bounds at 2. The look is .3695
    // H above that point, and the eye is .08 H higher still and 4.1304 H further along z. A neck
    // at 1.6 gives H = .4, hence 1.7478 and 1.7798. The head bone at 1.8 is too high, so the point
    // becomes 1.26 and H .74, though x and z stay the bone's. With no neck or head, x and z come
    // from the middle of the bounds. H never falls below .12, as the neck at 1.95 shows.
    const struct {
        std::string_view bone;
        Vec3 at, look, eye;
    } cases[] = {
        {"Bip_Neck", {.3f, 1.6f, .4f}, {.3f, 1.7478f, .4f}, {.3f, 1.7798f, 2.05216f}},
        {"Bip_Head", {.2f, 1.5f, .6f}, {.2f, 1.68475f, .6f}, {.2f, 1.72475f, 2.6652f}},
        {"Bip_Head", {.2f, 1.8f, .6f}, {.2f, 1.53343f, .6f}, {.2f, 1.59263f, 3.6565f}},
        {"Bip_Hand", {.2f, 1.8f, .6f}, {.5f, 1.53343f, .5f}, {.5f, 1.59263f, 3.5565f}},
        {"Bip_Neck", {.3f, 1.95f, .4f}, {.3f, 1.99434f, .4f}, {.3f, 2.00394f, .89565f}},
    };
    const engine::Bounds bounds{{0, 0, 0}, {1, 2, 1}};
    for (const auto& [bone, at, look, eye] : cases) {
        Entity& figure = Entity::Create("Figure");
        Entity& joint = figure.CreateChild("Spine").CreateChild(std::string(bone));
        joint.SetPosition(at);
        // The bone has to be found even when it is inactive.
        joint.SetActive(false);
        const LivePortrait::Shot shot = LivePortrait::FrameHead(figure, bounds);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(shot.look[axis], look[axis], 1e-4) << bone << " at " << at.y;
            EXPECT_NEAR(shot.eye[axis], eye[axis], 1e-4) << bone << " at " << at.y;
        }
        figure.DestroyNow();
    }
}

}  // namespace
}  // namespace game
