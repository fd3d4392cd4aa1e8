#pragma once

#include <functional>

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/kit/Looks.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/StackLayout.h"

namespace engine {

class Canvas;
class InputField;
class ScrollView;
class Slider;
class Tabs;
struct GridSettings;

template <class T>
class WidgetOf;

/// The kit for screens that are built in code: a handle on an entity, which makes finished-looking parts inside it.
/// It may be kept, and reads as false once its entity is destroyed.
class Widget {
public:
    using Action = std::function<void()>;

    Widget() = default;
    explicit Widget(Entity& entity) : entity(entity) {}

    explicit operator bool() const { return entity != nullptr; }
    Entity& Owner() const { return *entity; }
    UiRect& Area() const { return UiRect::Of(*entity); }
    bool Shown() const { return entity->ActiveSelf(); }
    void SetShown(bool shown) const { entity->SetActive(shown); }
    /// Hides its children at once and destroys them at the end of the frame, so a list can be refilled straight away.
    void Clear() const;

    /// Its own box or picture.
    UiImage& Face() const;
    /// The text of a button or of a label.
    Text& Caption() const;

    /// An overlay that scales with the screen from 1920 × 1080.
    WidgetOf<Canvas> AddCanvas(int sortingOrder, std::string name = "Canvas") const;
    /// A bare rectangle.
    Widget AddArea(std::string name, const Placement& placement = {}) const;
    /// Darkens all that lies behind, and keeps the pointer from it.
    WidgetOf<UiImage> AddDim(std::string name, float alpha = .6f, Action onClick = {}) const;
    /// A window with trim and a shadow. Clicks on it go no further.
    WidgetOf<UiImage> AddPanel(std::string name, const Placement& placement, Color color = Palette::Panel,
                               Color trim = Palette::Accent) const;
    /// A rounded box, such as a list's row, a well or a badge.
    WidgetOf<UiImage> AddBox(std::string name, const Placement& placement, Color color = Palette::Row) const;
    /// Takes no pointer. It is sliced if the sprite has a border, keeps its proportions if not, and is clear without
    /// one.
    WidgetOf<UiImage> AddPicture(std::string name, const Placement& placement, std::shared_ptr<Sprite> sprite) const;
    /// A gauge in a well; set its `fillAmount`.
    WidgetOf<UiImage> AddBar(std::string name, const Placement& placement, Color color = Palette::Accent) const;
    WidgetOf<Text> AddLabel(std::string name, const Placement& placement, std::string_view text = {},
                            const LabelLook& look = {}) const;

    /// Its caption is the child "Text".
    WidgetOf<Button> AddButton(std::string name, const Placement& placement, std::string_view caption,
                               Action onClick = {}, const ButtonLook& look = {}) const;
    WidgetOf<Tabs> AddTabs(std::string name, const Placement& placement, const std::vector<std::string>& captions,
                           std::function<void(int)> onClick, const TabsLook& look = {}) const;
    WidgetOf<Slider> AddSlider(std::string name, const Placement& placement, float value) const;
    WidgetOf<InputField> AddInput(std::string name, const Placement& placement, std::string_view placeholder, int limit,
                                  float fontSize = 28.f) const;
    /// The handle stands for the content, whose height is the caller's to set, and `->` leads to the view.
    WidgetOf<ScrollView> AddScroll(std::string name, const Placement& placement, Color color = Palette::Well) const;

    /// Makes a box or a picture answer clicks.
    WidgetOf<Button> AsButton(Action onClick) const;

    /// These make it place its own children.
    Widget AsRow(const StackSettings& settings = {}) const;
    Widget AsColumn(const StackSettings& settings = {}) const;
    Widget AsGrid(const GridSettings& settings) const;
    /// Makes it as high as its text or its layout asks.
    Widget FitHeight() const;
    /// Tells the layout that it is in what it wants.
    Widget Wish(const LayoutWishes& wishes) const;

private:
    Ref<Entity> entity;
};

/// A widget that also leads to its main component: `title->SetText(...)`.
template <class T>
class WidgetOf : public Widget {
public:
    WidgetOf() = default;
    WidgetOf(const Widget& widget, T& part) : Widget(widget), part(part) {}

    T* operator->() const { return &*part; }
    T& operator*() const { return *part; }
    operator Ref<T>() const { return part; }

private:
    Ref<T> part;
};

}  // namespace engine
