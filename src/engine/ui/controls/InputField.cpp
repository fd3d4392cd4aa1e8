/*
 * Keeps the text in a LineEditor, and a UTF-8 copy of it for callers. Keys, presses, drags and
 * SetText change the editor and then go through NoteEdit, which refreshes the copy and the label
 * and raises Changed if the text differs. The Ui service holds the one focused field, and the
 * subscriptions to keys and presses last as long as the focus does. Since handlers may move the
 * focus or change the text, the code looks again after raising events.
 */
#include "engine/ui/controls/InputField.h"

#include "base/Text.h"
#include "engine/fields/Fields.h"
#include "engine/input/Input.h"
#include "engine/platform/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Canvas.h"

namespace engine {
namespace {

constexpr double BlinkSeconds = 1.06;
/// In ems.
constexpr Vec2 CaretSize{.08f, 1.15f};
constexpr Color SelectionColor{.4f, .65f, 1.f, .5f};

}  // namespace

TIRVAST_COMPONENT(InputField);

void InputField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Required("label", label);
    fields.Optional("placeholder", placeholder);
    fields.Optional("limit", limit);
    fields.Optional("password", password);
    // Loading goes through SetText, which needs the limit and the password flag, so those are
    // described first.
    std::string described = text;
    fields.Optional("text", described);
    if (fields.Loading()) SetText(described);
}

void InputField::OnLateFrame() {
    Control::OnLateFrame();
    if (!label) return;
    const Revision room = watchedRoom.Look({label->Area().Size().x, label->fontSize, password});
    // A new width, font size or password flag changes which letters fit.
    if (std::exchange(shownRoom, room) != room) Show();
    if (HasFocus() && !Typable()) DropFocus();
    ShowCaret();
}

void InputField::OnEnable() {
    Service<Ui>().fields.push_back(this);
    Show();
}

void InputField::OnDisable() {
    Control::OnDisable();
    std::erase(Service<Ui>().fields, this);
    // Hiding ends the focus without raising EditEnded.
    DropFocus();
}

void InputField::OnPointerDown(const PointerEvent& pointer) {
    const std::size_t place = PlaceAt(pointer.position);
    Focus();
    // After Focus, which puts the caret at the end.
    editor.MoveTo(place);
    NoteEdit();
}

void InputField::OnDrag(const PointerEvent& pointer) {
    if (!HasFocus()) return;
    editor.MoveTo(PlaceAt(pointer.position), true);
    NoteEdit();
}

void InputField::SetText(std::string_view value) {
    if (value == text) return;
    // With everything selected, Insert replaces the whole text; an empty value clears it.
    editor.SelectAll();
    editor.Insert(value, {limit, password});
    NoteEdit();
}

bool InputField::HasFocus() const {
    return Service<Ui>().Focused() == this;
}

bool InputField::Typable() const {
    const Canvas* canvas = Owner().GetInParents<Canvas>();
    return Usable() && canvas && canvas->Showing();
}

void InputField::Focus() {
    Ui& ui = Service<Ui>();
    if (HasFocus() || !Usable()) return;
    // This raises EditEnded, whose handlers may focus yet another field or disable this one. The
    // next two lines deal with both: such a field loses the focus without an event, and this one
    // is checked again.
    if (InputField* other = ui.Focused()) other->Unfocus();
    if (InputField* insistent = ui.Focused()) insistent->DropFocus();
    if (!Usable()) return;

    ui.focused = this;
    Input::SetTyping(true);
    whileFocused += Input::Polled().Subscribe([this] { TakeKeys(); });
    whileFocused += ui.Pressing.Subscribe([this](const Entity* pressed) {
        // A press on nothing, or on something outside the field, ends the edit.
        if (!pressed || !pressed->IsWithin(Owner())) Unfocus();
    });
    editor.MoveTo(editor.Characters().size());
    blinkingSince = Time::Real();
}

void InputField::Unfocus() {
    if (!HasFocus()) return;
    DropFocus();
    // The focus is gone before handlers run, so they may focus another field. They get a copy,
    // which stays as it is if they change the text.
    EditEnded.Raise(std::string(text));
}

void InputField::DropFocus() {
    if (!HasFocus()) return;
    Service<Ui>().focused = nullptr;
    Input::SetTyping(false);
    // Ends the subscriptions to keys and presses made in Focus.
    whileFocused = {};
}

void InputField::TakeKeys() {
    for (const Keystroke& stroke : Input::RawKeyboard().strokes) {
        // A handler of the previous stroke may have taken the focus away, and the remaining
        // strokes are then not for this field.
        if (!HasFocus()) return;
        if (stroke.key == Key::Escape) return Unfocus();
        if (stroke.key == Key::Tab) return FocusNeighbour(stroke.shift);
        if (stroke.key == Key::Enter || stroke.key == Key::KeypadEnter) {
            // Copied first, so that Submitted gets what was there at Enter even if a handler of
            // EditEnded clears the field.
            const std::string entered = text;
            Unfocus();
            return Submitted.Raise(entered);
        }
        editor.Take(stroke, {limit, password});
        NoteEdit();
    }
}

void InputField::FocusNeighbour(bool backwards) {
    std::vector<InputField*> fields = Owner().Parent()->GetAllInChildren<InputField>();
    if (backwards) std::ranges::reverse(fields);
    // Wraps around: the last of three, at index 2, leads to (2 + 1) % 3 = 0. A lone field finds
    // itself and keeps the focus.
    fields[(std::ranges::find(fields, this) - fields.begin() + 1) % fields.size()]->Focus();
}

// Also called when only the caret moves, to restart the blinking and bring it into view; Changed
// is then not raised.
void InputField::NoteEdit() {
    blinkingSince = Time::Real();
    const std::string edited = base::ToUtf8(editor.Characters());
    const bool changed = std::exchange(text, edited) != edited;
    Show();
    if (changed) Changed.Raise(edited);
}

std::string InputField::Displayed(std::size_t from, std::size_t to) const {
    // A password shows one dot for each code point. Byte offsets into the label must be measured
    // on this string, not on the text.
    return base::ToUtf8(password ? std::u32string(to - from, U'•') : editor.Characters().substr(from, to - from));
}

void InputField::Show() {
    if (!label || !ActiveAndEnabled()) return;
    label->align = Align::Left;
    label->rich = label->wrap = false;
    label->minFontSize = 0.f;
    if (placeholder) placeholder->SetEnabled(text.empty());

    const std::size_t end = editor.Characters().size();
    const ShapedText whole(Displayed(0, end), *label);
    // Shaped offsets are in ems, so the room is too: a label 200 wide at font size 20 has room for
    // 10.
    const auto fits = [&, room = label->Area().Size().x / label->fontSize](std::size_t from, std::size_t to) {
        return whole.OffsetOf(Displayed(0, to).size()) - whole.OffsetOf(Displayed(0, from).size()) <= room;
    };
    // The stretch starts no later than the caret. It then grows to the left while all up to the
    // end still fits, so that erasing leaves no needless gap, and shrinks from the left until the
    // caret fits.
    firstShown = std::min(firstShown, editor.Caret());
    while (firstShown > 0 && fits(editor.Before(firstShown), end)) firstShown = editor.Before(firstShown);
    while (firstShown < editor.Caret() && !fits(firstShown, editor.Caret())) firstShown = editor.After(firstShown);
    // From the caret on, letters are added while there is room.
    lastShown = std::max(firstShown, editor.Caret());
    while (lastShown < end && fits(firstShown, editor.After(lastShown))) lastShown = editor.After(lastShown);
    label->SetText(Displayed(firstShown, lastShown));
}

float InputField::OffsetOf(std::size_t place) const {
    // Places outside the shown stretch count as its nearer end, so a selection that runs on stops
    // there.
    const std::size_t bytes = Displayed(firstShown, std::clamp(place, firstShown, lastShown)).size();
    return label->Shaped().OffsetOf(bytes) * label->fontSize;
}

// Beyond either end of the label lies the next hidden letter, so that a drag scrolls the text.
std::size_t InputField::PlaceAt(Vec2 pixel) const {
    const UiRect& area = label->Area();
    const float x = area.FromScreen(pixel).x - area.Local().min.x;
    if (x < 0.f) return editor.Before(firstShown);
    if (x > area.Size().x) return editor.After(lastShown);
    std::size_t place = firstShown;
    // A letter's middle decides: for one from 10 to 20, a press at 16 puts the caret after it.
    while (place < lastShown && x > (OffsetOf(place) + OffsetOf(editor.After(place))) / 2.f)
        place = editor.After(place);
    return place;
}

void InputField::ShowCaret() {
    label->highlight.reset();
    if (!HasFocus()) return;
    // Focus moves the caret to the end without showing it.
    if (editor.Caret() > lastShown) Show();
    const auto [low, high] = editor.Selection();
    // The caret is lit for the first .53 seconds of each 1.06. A selection does not blink.
    if (low == high && std::fmod(Time::Real() - blinkingSince, BlinkSeconds) > BlinkSeconds / 2) return;

    const Rect& area = label->Area().Local();
    const Vec2 start(area.min.x, area.Center().y), half = CaretSize * label->fontSize / 2.f;
    // With both ends equal this is the caret itself, 1.6 by 23 units at font size 20.
    label->highlight = {{start + Vec2(OffsetOf(low), 0.f) - half, start + Vec2(OffsetOf(high), 0.f) + half},
                        low == high ? label->color : SelectionColor};
}

}  // namespace engine
