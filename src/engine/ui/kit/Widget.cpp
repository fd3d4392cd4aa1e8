/*
 * Builds styled interface parts by creating child entities and putting components on them. The
 * `Add` methods start from `AddArea`, directly or through `AddBox`, and `With` then adds a
 * component and returns a handle that carries both. Larger parts are put together from smaller
 * ones: a button is a box, made clickable, with a label inside. On a handle, `.` works on the
 * entity and `->` on the component; for a bar and a scroll view these belong to different
 * entities.
 */
#include "engine/ui/kit/Widget.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Masks.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/kit/Tabs.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/SizeFitter.h"

namespace engine {
namespace {

constexpr float PanelRadius = 28.f, BoxRadius = 14.f, FullyRound = 1000.f;
constexpr float TrimWidth = 3.f;
constexpr DropShadow PanelShadow{.color = {0.f, 0.f, 0.f, .5f}, .offset = {0.f, -10.f}, .blur = 48.f};
constexpr DropShadow ControlShadow{.color = {0.f, 0.f, 0.f, .4f}, .offset = {0.f, -3.f}, .blur = 7.f};
constexpr Outline ControlRim{.color = {1.f, 1.f, 1.f, .16f}, .width = 1.5f};
constexpr float Shade = .24f;
constexpr Margins CaptionMargins = Margins::Sides(10.f), InputMargins = Margins::Sides(16.f);
constexpr float SmallestCaption = .5f;
constexpr float BarInset = 2.f, TrackHeight = 16.f, KnobSize = 42.f;
constexpr Placement ScrollTrack{Anchor::StretchRight, {-2.f, 0.f}, {6.f, 0.f}, Margins::All(BoxRadius)};

template <class T, class... Args>
WidgetOf<T> With(const Widget& widget, Args&&... args) {
    return {widget, widget.Owner().Add<T>(std::forward<Args>(args)...)};
}

WidgetOf<UiImage> Rounded(const Widget& widget, Color color, float radius, bool takesPointer = false) {
    const auto box = With<UiImage>(widget);
    box->color = color;
    box->cornerRadius = radius;
    // `UiImage` takes the pointer from its construction on, so this also switches it off for parts
    // that are mere decoration.
    box->takesPointer = takesPointer;
    return box;
}

void Raise(UiImage& face) {
    face.shade = Shade;
    face.outline = ControlRim;
    face.shadow = ControlShadow;
}

/// A button that does not look like one.
Button& CatchClicks(const Widget& widget) {
    Button& button = *With<Button>(widget);
    // With both tints white, the face keeps its colour under the pointer.
    button.hoveredTint = button.pressedTint = Color::White;
    return button;
}

}  // namespace

void Widget::Clear() const {
    // Walks a copy of the list, so that a change to the children while one is switched off cannot
    // invalidate the loop.
    for (Entity* child : std::vector(entity->Children())) child->SetActive(false);
    entity->DestroyChildren();
}

UiImage& Widget::Face() const {
    return *Ref<UiImage>(entity->Get<UiImage>());
}

Text& Widget::Caption() const {
    return *Ref<Text>(entity->GetInChildren<Text>(Search::All));
}

WidgetOf<Canvas> Widget::AddCanvas(int sortingOrder, std::string name) const {
    const auto canvas = With<Canvas>(AddArea(std::move(name)), sortingOrder);
    // A canvas nested in another gets no scaler of its own.
    if (canvas->IsRoot()) With<CanvasScaler>(canvas);
    return canvas;
}

Widget Widget::AddArea(std::string name, const Placement& placement) const {
    return Widget(UiRect::Create(std::move(name), *entity, placement).Owner());
}

WidgetOf<UiImage> Widget::AddDim(std::string name, float alpha, Action onClick) const {
    // With no radius, outline or shadow it is drawn without ink. It stops the pointer even when
    // there is no `onClick`, in which case it gets no button.
    const auto dim = Rounded(AddArea(std::move(name)), Color::Black.WithAlpha(alpha), 0.f, true);
    if (onClick) CatchClicks(dim).Clicked.Listen(std::move(onClick));
    return dim;
}

WidgetOf<UiImage> Widget::AddPanel(std::string name, const Placement& placement, Color color, Color trim) const {
    const auto panel = Rounded(AddArea(std::move(name), placement), color, PanelRadius, true);
    panel->shade = Shade;
    panel->outline = {trim, TrimWidth};
    panel->shadow = PanelShadow;
    // This button has no listener. It is there to end the click, for instance when the panel sits
    // inside a dim whose own click closes it.
    CatchClicks(panel);
    return panel;
}

WidgetOf<UiImage> Widget::AddBox(std::string name, const Placement& placement, Color color) const {
    return Rounded(AddArea(std::move(name), placement), color, BoxRadius, true);
}

WidgetOf<UiImage> Widget::AddPicture(std::string name, const Placement& placement,
                                     std::shared_ptr<Sprite> sprite) const {
    const auto picture = Rounded(AddArea(std::move(name), placement), sprite ? Color::White : Color::Clear, 0.f);
    // It has to be read before the move below, which empties `sprite`. A missing sprite counts as
    // one without a border, so one that is set later keeps its proportions.
    picture->keepAspect = !sprite || sprite->border == Vec4(0.f);
    picture->sprite = std::move(sprite);
    return picture;
}

WidgetOf<UiImage> Widget::AddBar(std::string name, const Placement& placement, Color color) const {
    const auto well = Rounded(AddArea(std::move(name), placement), Palette::Well.WithAlpha(.55f), FullyRound);
    const auto fill = Rounded(well.AddArea("Fill", Inset(Margins::All(BarInset))), color, FullyRound);
    fill->shade = Shade;
    // The entity is the well and the component is the fill: placing or hiding the handle affects
    // the whole bar, while `->fillAmount` changes the gauge alone. `Face()` gives the well.
    return {well, *fill};
}

WidgetOf<Text> Widget::AddLabel(std::string name, const Placement& placement, std::string_view text,
                                const LabelLook& look) const {
    const auto label = With<Text>(AddArea(std::move(name), placement));
    label->SetText(text);
    // Both assignments replace the whole base part, so a style field that is not named here takes
    // its default.
    static_cast<Paints&>(*label) = {look.color, look.outline, look.shadow};
    static_cast<TextStyle&>(*label) = {.fontSize = look.size,
                                       .align = look.align,
                                       .bold = look.bold,
                                       .rich = look.rich,
                                       .wrap = look.wrap,
                                       .minFontSize = look.minSize};
    return label;
}

WidgetOf<Button> Widget::AddButton(std::string name, const Placement& placement, std::string_view caption,
                                   Action onClick, const ButtonLook& look) const {
    const auto button = AddBox(std::move(name), placement, look.color).AsButton(std::move(onClick));
    Raise(button.Face());
    // The caption stays on one line and shrinks to half its size at most, so from 32 down to 16.
    button.AddLabel(
        "Text", Inset(CaptionMargins), caption,
        {.size = look.size, .color = look.textColor, .minSize = look.size * SmallestCaption, .wrap = false});
    return button;
}

WidgetOf<Tabs> Widget::AddTabs(std::string name, const Placement& placement, const std::vector<std::string>& captions,
                               std::function<void(int)> onClick, const TabsLook& look) const {
    const auto tabs = With<Tabs>(AddArea(std::move(name), placement), look);
    const StackSettings line{.spacing = look.spacing, .widths = ChildSize::Fill, .heights = ChildSize::Fill};
    // The layout is put on the tabs' own entity, where `Tabs` adds its buttons as children, so it
    // places those that `SetCaptions` adds later too.
    look.vertical ? tabs.AsColumn(line) : tabs.AsRow(line);
    tabs->SetCaptions(captions);
    tabs->Clicked.Listen(std::move(onClick));
    return tabs;
}

WidgetOf<Slider> Widget::AddSlider(std::string name, const Placement& placement, float value) const {
    // The box is clear but takes the pointer, so the whole placement can be pressed and dragged,
    // not just the thin track.
    const auto slider = With<Slider>(AddBox(std::move(name), placement, Color::Clear));
    // Half a knob is left free at both ends, 21 units, so that the knob stays within the slider
    // when centred on 0 or 1.
    const Placement rail{Anchor::StretchMiddle, {}, {0.f, TrackHeight}, Margins::Sides(KnobSize / 2.f)};
    const auto track = Rounded(slider.AddArea("Track", rail), Palette::Well.WithAlpha(.55f), FullyRound);
    const auto fill = Rounded(track.AddArea("Fill"), Palette::Accent, FullyRound);
    const auto knob = Rounded(track.AddArea("Handle", Sized(KnobSize, KnobSize)), Color::White, FullyRound);
    fill->shade = Shade;
    Raise(*knob);
    // Fill and handle share the track as their parent. Their anchors therefore agree, and `OnDrag`
    // measures the pointer against the same width.
    slider->fill = fill.Area();
    slider->handle = knob.Area();
    // The slider's own box is clear and could not show a tint, so the knob does.
    slider->target = *knob;
    // Comes after the parts are assigned, since `SetValue` passes over those that are missing.
    slider->SetValue(value);
    return slider;
}

WidgetOf<InputField> Widget::AddInput(std::string name, const Placement& placement, std::string_view placeholder,
                                      int limit, float fontSize) const {
    const auto input = With<InputField>(AddBox(std::move(name), placement, Palette::Paper));
    const LabelLook typed{.size = fontSize, .color = Palette::OnPaper, .align = Align::Left, .wrap = false};
    input->label = input.AddLabel("Text", Inset(InputMargins), "", typed);
    input->placeholder = input.AddLabel("Placeholder", Inset(InputMargins), placeholder, typed);
    input->placeholder->color.a = .5f;
    // Only the placeholder shrinks to fit, from 28 down to 14 by default; typed text keeps its
    // size.
    input->placeholder->minFontSize = fontSize * SmallestCaption;
    input->limit = limit;
    return input;
}

WidgetOf<ScrollView> Widget::AddScroll(std::string name, const Placement& placement, Color color) const {
    const auto view = With<ScrollView>(AddBox(std::move(name), placement, color));
    // `ScrollView` moves the content within its parent, so the clipped viewport has to sit
    // directly above it. The thumb's track is a sibling of the viewport and is not clipped with
    // it.
    const Widget content = With<Clip>(view.AddArea("Viewport")).AddArea("Content", {Anchor::StretchTop});
    const Widget thumb = view.AddArea("Track", ScrollTrack).AddArea("Thumb");
    Rounded(thumb, Color::White.WithAlpha(.4f), FullyRound);
    view->content = content.Area();
    view->thumb = thumb.Area();
    // Parts added through this handle land in the content and scroll with it.
    return {content, *view};
}

WidgetOf<Button> Widget::AsButton(Action onClick) const {
    // Pictures and bars are made with this off, and the button would get no clicks. The entity
    // needs a `UiImage` for it.
    Face().takesPointer = true;
    const auto button = With<Button>(*this);
    if (onClick) button->Clicked.Listen(std::move(onClick));
    return button;
}

Widget Widget::AsRow(const StackSettings& settings) const {
    return With<RowLayout>(*this, settings);
}

Widget Widget::AsColumn(const StackSettings& settings) const {
    return With<ColumnLayout>(*this, settings);
}

Widget Widget::AsGrid(const GridSettings& settings) const {
    return With<GridLayout>(*this, settings);
}

Widget Widget::FitHeight() const {
    return With<SizeFitter>(*this);
}

Widget Widget::Wish(const LayoutWishes& wishes) const {
    // A second call reuses the element but replaces all its wishes, including those left at their
    // defaults.
    static_cast<LayoutWishes&>(entity->GetOrAdd<LayoutElement>()) = wishes;
    return *this;
}

}  // namespace engine
