/*
 * Has the engine's kit make the widgets, then lays the game's own sprites over them. `Cover` does
 * that for a single face with a sprite from `Art`, and the builders call it once the kit has
 * returned the widget. Buttons get their look from `Dress`, which can be used again on a standing
 * button, as `Choose` does with the tabs at each choice.
 */
#include "game/skin/Skin.h"

#include "engine/render/resources/Sprite.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/kit/Tabs.h"
#include "game/skin/ShrinkToFit.h"
#include "game/skin/TitleBar.h"

namespace game::Skin {
namespace {

using engine::Inset, engine::Margins, engine::UiImage;

// One row for each `Finish`, in the enum's order, since `Dress` uses the enum's value as the
// index: `Gold` is 1 and gets the dark ink. A new finish needs its row at the same place.
constexpr struct {
    std::string_view sprite;
    Color ink;
} Finishes[] = {{"Skin/button_glass", Color::White},
                {"Skin/button_gold", {.29f, .16f, .03f}},
                {"Skin/button_green", Color::White},
                {"Skin/button_blue", Color::White},
                {"Skin/button_red", Color::White}};

/// A button's lip takes up its bottom, so the caption sits a little high.
constexpr Margins CaptionMargins{18.f, 6.f, 18.f, 0.f};
// `BarInset` serves both the bars and the sliders, whose fills lie in the same frame sprite.
constexpr float BarInset = 4.f, CrossInset = 20.f;
// With the inset on both sides, a track of 26 leaves its fill 18 high.
constexpr float TrackHeight = 26.f, KnobSize = 56.f;

void Cover(UiImage& face, std::string_view sprite) {
    // Assigns to the `Paints` base alone, so what `UiImage` adds to it is kept. The shade and the
    // sprite come after the reset, which therefore cannot undo them.
    static_cast<engine::Paints&>(face) = {};
    face.shade = 0.f;
    face.sprite = Art(sprite);
}

}  // namespace

std::shared_ptr<engine::Sprite> Art(std::string_view path) {
    return Assets::Find<engine::Sprite>(fmt::format("UI/{}", path));
}

void Show(UiImage& image, std::shared_ptr<engine::Sprite> sprite, Color tint) {
    // Tested before the move below, which leaves `sprite` empty.
    image.color = sprite ? tint : Color::Clear;
    image.sprite = std::move(sprite);
}

void ShowItem(UiImage& image, const core::ItemDefinition* item) {
    if (!item) return Show(image, nullptr);
    // An icon that is not found ends like a missing item, since `Show` then clears the image. The
    // tint's parts are unpacked into the arguments of a `Color`.
    Show(image, Assets::Find<engine::Sprite>(item->icon), std::make_from_tuple<Color>(item->iconTint));
}

Widget AddWindow(const Widget& parent, std::string name, Vec2 size) {
    const auto window = parent.AddPanel(std::move(name), engine::Sized(size.x, size.y));
    Cover(*window, "Skin/panel");
    window.Owner().Add<ShrinkToFit>();
    // Makes `ShrinkToFit` keep at least 80 units free above the window, where its gap alone would
    // keep 16. It looks for the title bar at each late frame, so the order of these two does not
    // matter.
    window.Owner().Add<TitleBar>();
    return window;
}

Widget AddRow(const Widget& parent, std::string name, const Placement& placement, std::optional<Color> wash) {
    const auto row = parent.AddBox(std::move(name), placement);
    // Having a wash at all picks the card sprite, even if the wash is white.
    Cover(*row, wash ? "Skin/card" : "Skin/row");
    row->color = wash.value_or(Color::White);
    return row;
}

WidgetOf<engine::ScrollView> AddScroll(const Widget& parent, std::string name, const Placement& placement) {
    const auto scroll = parent.AddScroll(std::move(name), placement);
    Cover(Widget(scroll->Owner()).Face(), "Skin/well");
    return scroll;
}

void AddBar(const Widget& parent, std::string name, const Placement& placement, float share, std::string_view paint) {
    const auto frame = parent.AddPicture(std::move(name), placement, Art("Skin/bar_frame"));
    // `paint` becomes part of the sprite's path, so "gold" finds "UI/Skin/bar_gold". The share is
    // passed on as it is, without a clamp.
    frame.AddPicture("Fill", Inset(Margins::All(BarInset)), Art(fmt::format("Skin/bar_{}", paint)))->fillAmount = share;
}

WidgetOf<engine::Slider> AddSlider(const Widget& parent, std::string name, const Placement& placement, float value) {
    const auto slider = parent.AddSlider(std::move(name), placement, value);
    // The track is taken to be the fill's parent. If the kit nested the fill deeper, the frame and
    // the height would go to the wrong widget.
    const Widget fill(slider->fill->Owner()), knob(slider->handle->Owner()), track(*fill.Owner().Parent());
    Cover(track.Face(), "Skin/bar_frame");
    Cover(fill.Face(), "Skin/bar_gold");
    Cover(knob.Face(), "Skin/knob");
    track.Area().SetHeight(TrackHeight);
    fill.Area().SetMargins(Margins::All(BarInset));
    knob.Area().SetSize(Vec2(KnobSize));
    return slider;
}

WidgetOf<engine::Button> AddButton(const Widget& parent, std::string name, const Placement& placement,
                                   std::string_view caption, Widget::Action onClick, const ButtonStyle& style) {
    const auto button = parent.AddButton(std::move(name), placement, caption, std::move(onClick), {.size = style.size});
    Dress(button, style.finish);
    return button;
}

void AddClose(const Widget& parent, const Placement& placement, Widget::Action onClick) {
    const auto button = parent.AddButton("Close", placement, "", std::move(onClick));
    // Uses `Cover` and not `Dress`, because the caption is empty and the cross is a picture of its
    // own.
    Cover(button.Face(), "Skin/round_red");
    button.AddPicture("Sign", Inset(Margins::All(CrossInset)), Art("Skin/close"));
}

void Dress(const Widget& button, Finish finish) {
    const auto& [sprite, ink] = Finishes[std::to_underlying(finish)];
    Cover(button.Face(), sprite);
    button.Caption().color = ink;
    button.Caption().Area().SetMargins(CaptionMargins);
}

void Choose(engine::Tabs& tabs, int index) {
    tabs.Choose(index);
    // Dresses all the tabs again, so the one chosen before loses its gold without being
    // remembered. A choice made on `tabs` directly would leave the colours behind.
    for (int i = 0; i < tabs.Count(); ++i) Dress(tabs.Tab(i), i == index ? Finish::Gold : Finish::Glass);
}

}  // namespace game::Skin
