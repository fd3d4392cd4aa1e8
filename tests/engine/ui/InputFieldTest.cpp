/*
 * Drives a text field with key, text and mouse events and checks its value, its visible label, the
 * clipboard and the focus. GetText on the field gives the value, while GetText on its label gives
 * what is drawn; the two differ for long text and for passwords. Most tests focus the field first,
 * because typed text goes to whichever field has the focus.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/input/Clipboard.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputFieldTest : public test::UiTest {
protected:
    void Type(std::string text) { Send({TextEvent{std::move(text)}}); }
    void Chord(Key held, Key key) {
        // The held key goes down first and comes up last, so it is down for the whole press of the
        // other.
        Send({KeyEvent{held, true}, KeyEvent{key, true}, KeyEvent{key, false}, KeyEvent{held, false}});
    }

    WidgetOf<InputField> field = screen.AddInput("Name", Sized(400, 60), "ชื่อ", 12);
};

TEST_F(InputFieldTest, EditsThaiByLettersAndMarks) {
    // Typed before the field has the focus, so the x must not appear in it.
    Type("x");
    Click(field);
    Type("ที่นี่");
    // Backspace takes just the last mark and leaves its letter.
    Tap(Key::Backspace);
    EXPECT_EQ(field->GetText(), "ที่นี");
    // Left passes a letter together with its marks, so the a lands between the two letters. Delete
    // at the start then removes the first letter with both its marks.
    Tap(Key::Left);
    Type("a");
    Tap(Key::Home);
    Tap(Key::Delete);
    EXPECT_EQ(field->GetText(), "aนี");

    // A click at the label's left edge puts the caret at the start. Shift and Right select the a,
    // which is cut and then pasted at the end.
    Click(field->label->Area().OnScreen().min + Vec2(1, 10));
    Chord(Key::LeftShift, Key::Right);
    Chord(Key::LeftCtrl, Key::X);
    Tap(Key::End);
    Chord(Key::LeftCtrl, Key::V);
    EXPECT_EQ(field->GetText(), "นีa");
    EXPECT_FALSE(field->placeholder->Enabled());
}

TEST_F(InputFieldTest, KeepsToOneLineItsLimitAndItsWidth) {
    field->Focus();
    Clipboard::SetText("12345\r\n67890😀");
    Chord(Key::LeftCtrl, Key::V);
    // The line break becomes one space, which makes 11 of the 12 allowed. The emoji counts as two,
    // so it is left out whole.
    EXPECT_EQ(field->GetText(), "12345 67890") << "half a pair does not fit";

    field->limit = 80;
    // 11 + 60 + 3 = 74 characters stay below the limit of 80, so the width is what cuts the label.
    // It follows the caret, showing the end first and the start after Home.
    Type(std::string(60, 'w') + "end");
    EXPECT_THAT(field->label->GetText(), testing::EndsWith("wend"));
    EXPECT_LE(field->label->PreferredWidth(), field->label->Area().Size().x);
    Tap(Key::Home);
    EXPECT_THAT(field->label->GetText(), testing::StartsWith("12345"));
}

TEST_F(InputFieldTest, ACopyMadeAPasswordShowsAndCopiesNothingOfIt) {
    Entity& copy = field.Owner().Copy(&screen.Owner());
    InputField& secret = *copy.Get<InputField>();
    secret.password = true;
    field->Focus();
    Tap(Key::Tab);
    Type("<b>ก");
    Clipboard::SetText("before");
    Chord(Key::LeftCtrl, Key::A);
    Chord(Key::LeftCtrl, Key::C);
    EXPECT_EQ(secret.GetText(), "<b>ก");
    // Four bullets for four characters: the <b> is counted as typed and not read as a tag.
    EXPECT_EQ(secret.label->GetText(), "••••");
    // The original stays empty, which shows that Tab moved the focus to the copy.
    EXPECT_EQ(field->label->GetText(), "");
    EXPECT_EQ(Clipboard::Text(), "before");
}

TEST_F(InputFieldTest, HoldsTheKeyboardOnlyWhileItHasTheFocus) {
    std::vector<std::string> sent;
    field->Submitted.Listen([&](const std::string& text) {
        // Emptying and focusing the field again inside the handler lets the rest of the same batch
        // start a new entry, so the second result is "yo" and not "hiyo".
        field->SetText("");
        field->Focus();
        sent.push_back(text);
    });
    field->Focus();
    Send({TextEvent{"hi"}, KeyEvent{Key::Enter, true}, TextEvent{"yo"}, KeyEvent{Key::KeypadEnter, true}});
    EXPECT_THAT(sent, ElementsAre("hi", "yo"));

    // Destroying the field comes last, because the loop shows and focuses it again at the start of
    // each round.
    const std::function<void()> waysOut[] = {
        [&] { Tap(Key::Escape); },          [&] { Click({5, 5}); },           [&] { field.SetShown(false); },
        [&] { screen->SetEnabled(false); }, [&] { field.Owner().Destroy(); },
    };
    for (const auto& leave : waysOut) {
        field.SetShown(true);
        screen->SetEnabled(true);
        field->Focus();
        EXPECT_TRUE(Input::Typing());
        leave();
        // Destroy takes effect at the end of the frame, so the focus is checked after a Step.
        Step();
        EXPECT_FALSE(Input::Typing());
    }
}

TEST_F(InputFieldTest, TellsWhereItIsWhileAPressWouldFocusIt) {
    const auto told = [&] {
        Step();
        return std::vector(Input::TextFields().begin(), Input::TextFields().end());
    };
    EXPECT_THAT(told(), ElementsAre(field.Area().OnScreen()));

    auto& group = field.Owner().Add<CanvasGroup>();
    // Each entry switches off one condition and back on, so the next one starts from a field that
    // can be typed in.
    const std::function<void(bool)> untypable[] = {
        [&](bool off) { field->interactable = !off; }, [&](bool off) { group.interactable = !off; },
        [&](bool off) { field.SetShown(!off); },       [&](bool off) { screen->SetEnabled(!off); },
        [&](bool off) { field->SetEnabled(!off); },
    };
    for (const auto& make : untypable) {
        make(true);
        EXPECT_THAT(told(), IsEmpty());
        make(false);
        EXPECT_THAT(told(), ElementsAre(field.Area().OnScreen()));
    }
}

}  // namespace
}  // namespace engine
