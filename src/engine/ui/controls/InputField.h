#pragma once

#include "base/Event.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/LineEditor.h"
#include "engine/ui/graphics/Text.h"

namespace engine {

/// One line that the player types in. While it has the focus, game keys do nothing.
class InputField final : public Control, public DragHandler {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;

    const std::string& GetText() const { return text; }
    /// Cut to the limit. It raises `Changed` as typing does.
    void SetText(std::string_view value);

    bool HasFocus() const;
    /// Enabled, usable and on a canvas that shows: a press on it would give it the focus.
    bool Typable() const;
    /// With the caret at the end. A field that is hidden or not interactable takes none.
    void Focus();
    void Unfocus();

    /// Shows what is typed. It is kept to one line, at the left, without tags.
    Ref<Text> label;
    /// Shown while the field is empty.
    Ref<Text> placeholder;
    /// In UTF-16 units.
    int limit = 256;
    bool password = false;

    base::Event<const std::string&> Changed;
    /// The focus went, by Enter, Escape, Tab, a press elsewhere or `Unfocus`; not by being hidden.
    base::Event<const std::string&> EditEnded;
    /// After `EditEnded`, when Enter did it.
    base::Event<const std::string&> Submitted;

private:
    void DropFocus();
    void TakeKeys();
    void FocusNeighbour(bool backwards);
    void NoteEdit();

    void Show();
    std::string Displayed(std::size_t from, std::size_t to) const;
    std::size_t PlaceAt(Vec2 pixel) const;
    /// From the label's left edge.
    float OffsetOf(std::size_t place) const;
    void ShowCaret();

    std::string text;
    LineEditor editor;
    /// A long text shows only the stretch around the caret.
    std::size_t firstShown = 0, lastShown = 0;
    Watched<std::tuple<float, float, bool>> watchedRoom;
    Revision shownRoom = 0;
    double blinkingSince = 0;
    base::Subscriptions whileFocused;
};

}  // namespace engine
