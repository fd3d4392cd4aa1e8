#pragma once

#include "game/skin/Skin.h"

/// What the chat and the social screens share on the HUD.
namespace game::OnlineHud {

using engine::Placement, engine::Widget, engine::WidgetOf;

/// A layer as large as the HUD, over its cards and under its windows. None in a scene without a HUD.
Widget AddLayer(std::string name);
/// A button in the column under the map, with its middle `drop` below the top.
Widget AddPill(const Widget& layer, std::string name, float drop, std::string_view icon, Widget::Action onClick);
/// A button of the skin that may be lower than the skin's own, without a caption yet.
WidgetOf<engine::Button> AddButton(const Widget& parent, std::string name, const Placement& placement,
                                   Widget::Action onClick, const Skin::ButtonStyle& style);
/// The caption, followed by how many things wait, if any do.
std::string WithCount(std::string caption, int waiting);

}  // namespace game::OnlineHud
