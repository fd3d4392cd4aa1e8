/*
 * Makes the HUD pieces that the social screens are put together from. Pills and buttons come
 * without a caption; the caller writes it through the returned widget, and can write it again when
 * the language or a count changes.
 */
#include "game/online/panel/OnlineHud.h"

namespace game::OnlineHud {
namespace {

using engine::Anchor;

constexpr Vec2 PillSize{232.f, 46.f};
constexpr float PillRight = 22.f;
/// What the borders of the skin's buttons are drawn for.
constexpr float FullButtonHeight = 68.f;

}  // namespace

Widget AddLayer(std::string name) {
    Entity* hud = World::Current().Find("HUD_Canvas");
    if (!hud) return {};
    const Widget layer = Widget(*hud).AddArea(std::move(name));
    // Right after Gold among its siblings, so the layer draws over Gold and under what follows it.
    // Without Gold it stays where AddArea put it.
    if (const Entity* gold = hud->Child("Gold")) layer.Owner().SetSiblingIndex(gold->SiblingIndex() + 1);
    return layer;
}

Widget AddPill(const Widget& layer, std::string name, float drop, std::string_view icon, Widget::Action onClick) {
    // For a drop of 468 the offset is 46 / 2 - 468 = -445, the top edge; the middle is 23 further
    // down.
    const auto back = layer.AddPicture(
        std::move(name), {Anchor::TopRight, {-PillRight, PillSize.y / 2.f - drop}, PillSize}, Skin::Art("Skin/pill"));
    back->takesPointer = true;
    back.Owner().Add<engine::Button>().Clicked.Listen(std::move(onClick));
    back.AddPicture("Icon", {Anchor::Left, {8, 0}, {34, 34}}, Skin::Art(icon));
    back.AddLabel("Text", engine::Inset({52, 0, 16, 0}), "",
                  {.size = 24, .align = engine::Align::Left, .minSize = 15, .wrap = false});
    return back;
}

WidgetOf<engine::Button> AddButton(const Widget& parent, std::string name, const Placement& placement,
                                   Widget::Action onClick, const Skin::ButtonStyle& style) {
    const auto button = Skin::AddButton(parent, std::move(name), placement, "", std::move(onClick), style);
    // A button 54 high gets 54 / 68 = 0.79 of the border; from 68 up the scale stays 1.
    button.Face().borderScale = std::min(placement.size.y / FullButtonHeight, 1.f);
    return button;
}

std::string WithCount(std::string caption, int waiting) {
    return waiting > 0 ? fmt::format("{}  <color=#ffd34d>({})</color>", caption, waiting) : std::move(caption);
}

}  // namespace game::OnlineHud
