#pragma once

#include "core/tables/ItemDefinition.h"
#include "engine/ui/kit/Widget.h"
#include "game/Prelude.h"

/// The widget kit in the game's dark glass and gold.
namespace game::Skin {

using engine::Placement, engine::Widget, engine::WidgetOf;

inline constexpr Color Gold{1.f, .85f, .25f}, Pale{.8f, .85f, 1.f}, Dim{.6f, .65f, .75f}, Warn{1.f, .62f, .55f};

enum class Finish { Glass, Gold, Green, Blue, Red };

struct ButtonStyle {
    Finish finish = Finish::Glass;
    /// The caption shrinks from this if it must.
    float size = 32.f;
};

/// A sprite by its path below "UI/", such as "Skin/tick" or "Hud/coin".
std::shared_ptr<engine::Sprite> Art(std::string_view path);
/// Without a sprite or an item, the image shows nothing.
void Show(engine::UiImage& image, std::shared_ptr<engine::Sprite> sprite, Color tint = Color::White);
void ShowItem(engine::UiImage& image, const core::ItemDefinition* item);

/// Stands in the middle of its parent, and shrinks where it would not fit. Clicks on it go no further.
Widget AddWindow(const Widget& parent, std::string name, Vec2 size);
/// With a `wash`, it stands out from its neighbours in that colour.
Widget AddRow(const Widget& parent, std::string name, const Placement& placement, std::optional<Color> wash = {});
WidgetOf<engine::ScrollView> AddScroll(const Widget& parent, std::string name, const Placement& placement);
/// `paint` is one of "green", "blue", "gold", "red" and "violet".
void AddBar(const Widget& parent, std::string name, const Placement& placement, float share, std::string_view paint);
WidgetOf<engine::Slider> AddSlider(const Widget& parent, std::string name, const Placement& placement, float value);

WidgetOf<engine::Button> AddButton(const Widget& parent, std::string name, const Placement& placement,
                                   std::string_view caption, Widget::Action onClick, const ButtonStyle& style = {});
/// A round red button with a cross.
void AddClose(const Widget& parent, const Placement& placement, Widget::Action onClick);
/// Gives a button of the kit its face and the ink that goes with it.
void Dress(const Widget& button, Finish finish);
/// Chooses a tab, which turns gold among the others' glass.
void Choose(engine::Tabs& tabs, int index);

}  // namespace game::Skin
