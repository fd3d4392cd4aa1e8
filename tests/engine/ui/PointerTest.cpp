/*
 * Drives buttons, sliders, toggles and scrolling lists with posted mouse, touch and wheel events,
 * and checks which control answers. Each test lays out controls on the fixture's canvas, aims with
 * Middle, which gives pixels, and reads the outcome after Send has stepped the frames its events
 * need. Layout sizes are in canvas units, two to a pixel here, so a control of 200 by 100 covers
 * 100 by 50 pixels.
 */
#include "engine/ui/UiTest.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

namespace engine {
namespace {

using testing::ElementsAre;

class PointerTest : public test::UiTest {
protected:
    WidgetOf<Button> CountingButton(const Widget& parent, const Placement& placement = Sized(200, 100)) {
        return parent.AddButton("Button", placement, "Go", [this] { ++clicks; });
    }

    int clicks = 0;
};

struct PressDiary final : Component, PressHandler {
    void OnPointerDown(const PointerEvent&) override { entries.emplace_back("down"); }
    void OnPointerUp(const PointerEvent&) override { entries.emplace_back("up"); }
    void OnPointerExit(const PointerEvent&) override { entries.emplace_back("exit"); }

    std::vector<std::string> entries;
};

TEST_F(PointerTest, AClickRisesFromAChildAndNeedsItsReleaseOverTheSameButton) {
    const auto button = CountingButton(screen);
    Click(button.AddBox("Icon", Sized(40, 40), Color::Clear));
    EXPECT_EQ(clicks, 1);

    Down(Middle(button));
    Up({5, 5});
    Down({5, 5});
    Up(Middle(button));
    EXPECT_EQ(clicks, 1);

    button->interactable = false;
    // The diary shares the button's entity: switching the button off stops its click, yet the
    // press events still reach its neighbour.
    const PressDiary& diary = button.Owner().Add<PressDiary>();
    Down(Middle(button));
    Up(Middle(button));
    Send({MouseMoveEvent{{5, 5}}});
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(diary.entries, ElementsAre("down", "up", "exit"));
}

TEST_F(PointerTest, AButtonMayDestroyItselfInItsOwnClick) {
    for (const auto destroy : {&Entity::Destroy, &Entity::DestroyNow}) {
        const auto button = screen.AddButton("Button", Sized(200, 100), "Go");
        button->Clicked.Listen([&] { (button.Owner().*destroy)(); });
        // With a second press handler on the entity, delivery of the event has to cope with an
        // entity that the click has destroyed midway.
        button.Owner().Add<PressDiary>();
        Click(button);
        Step();
        EXPECT_FALSE(button);
    }
}

TEST_F(PointerTest, APressSurvivesTheRebuildingOfItsList) {
    const Widget list = screen.AddArea("List");
    const Vec2 spot = Middle(CountingButton(list));
    Down(spot);
    list.Clear();
    // The release lands on a new button in the old one's place, a frame after the pressed one was
    // cleared.
    CountingButton(list);
    Step();
    Up(spot);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, TheTopmostCanvasThatShowsTakesThePointer) {
    const auto above = screen.AddCanvas(5, "Above");
    const auto cover = above.AddDim("Cover", 0.f);
    const auto button = CountingButton(screen);
    const auto hit = [&] { return Service<Ui>().HitAt(Middle(button)); };
    EXPECT_EQ(hit(), &cover.Owner());

    cover.Owner().Add<CanvasGroup>().takesPointer = false;
    EXPECT_EQ(hit(), &button.Owner());
    // With its group off the cover would take the pointer again, so only the disabled canvas
    // explains the hit on the button.
    cover.Owner().Get<CanvasGroup>()->SetEnabled(false);
    above->SetEnabled(false);
    EXPECT_EQ(hit(), &button.Owner());
    EXPECT_THAT(Service<Ui>().VisibleTexts(), ElementsAre(&button.Caption()));

    above->SetEnabled(true);
    // The upper canvas was added under this one, so it goes dark too, although it is enabled
    // itself.
    screen->SetEnabled(false);
    EXPECT_EQ(hit(), nullptr);
    EXPECT_TRUE(Service<Ui>().VisibleTexts().empty());
}

TEST_F(PointerTest, EachFingerWorksItsOwnControl) {
    const auto slider = screen.AddSlider("Slider", {Anchor::Bottom, {}, {442, 60}}, 0.f);
    const Widget box = screen.AddBox("Toggle", Sized(60, 60));
    const WidgetOf<Toggle> toggle(box, box.Owner().Add<Toggle>());
    int releases = 0;
    slider->Released.Listen([&] { ++releases; });

    Send({TouchEvent{1, TouchPhase::Began, Middle(slider)}, TouchEvent{2, TouchPhase::Began, Middle(toggle)}});
    EXPECT_FLOAT_EQ(slider->GetValue(), .5f);
    // Finger 1 is now far above the slider but keeps hold of it: 50 pixels right of the middle are
    // 100 units, a quarter of a travel of 400, so .5 becomes .75.
    Send({TouchEvent{1, TouchPhase::Moved, {530, 300}}, TouchEvent{2, TouchPhase::Ended, Middle(toggle)}});
    EXPECT_FLOAT_EQ(slider->GetValue(), .75f);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(releases, 0);

    Send({TouchEvent{1, TouchPhase::Ended, {530, 300}}, TouchEvent{2, TouchPhase::Began, Middle(toggle)},
          TouchEvent{2, TouchPhase::Cancelled, Middle(toggle)}});
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(toggle->IsOn());
}

TEST_F(PointerTest, DraggingAListScrollsItInPlaceOfClicking) {
    const auto list = screen.AddScroll("List", Sized(400, 280));
    list.AsColumn().FitHeight();
    const auto fill = [&](int rows) {
        list.Clear();
        for (int i = 0; i < rows; ++i) CountingButton(list);
        Step();
    };
    fill(10);
    EXPECT_EQ(Service<Ui>().VisibleTexts().size(), 3);
    EXPECT_EQ(Service<Ui>().HitAt({480, 150}), nullptr) << "rows below the view are clipped";

    Down({480, 250});
    Send({MouseMoveEvent{{480, 290}}});
    // The drag covers 40 pixels, which are 80 units, and the pause before the release must leave
    // no speed to carry the list further.
    StepFor(1);
    Up({480, 290});
    StepFor(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(list->Offset(), 80, .01f);

    Send({WheelEvent{{0, -100}}});
    // Ten rows are 1000 units in a view of 280, so the offset stops at 720 and survives the
    // rebuilding. Two rows fit whole, which brings it back to 0.
    fill(10);
    EXPECT_FLOAT_EQ(list->Offset(), 720);
    fill(2);
    EXPECT_FLOAT_EQ(list->Offset(), 0);
}

}  // namespace
}  // namespace engine
