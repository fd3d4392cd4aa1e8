#pragma once

#include "game/skin/Skin.h"

namespace game {

/// The area beside the game menu's tabs. Its parts are placed by how far below the top they begin, and it scrolls when
/// they reach past its end.
class MenuPage {
public:
    using Widget = engine::Widget;

    /// The wash of a row that stands out.
    static constexpr Color Highlight{.42f, .34f, .1f};

    MenuPage() = default;
    explicit MenuPage(engine::WidgetOf<engine::ScrollView> content) : content(std::move(content)) {}

    void Clear() const;
    void ScrollToTop() const;

    void AddHeading(std::string_view text) const;
    /// Shown as it stands, since some come from the server or from other players.
    void AddText(std::string_view text, float size, Color color, float y, float height) const;
    void AddOnlyInGame(float y) const;
    Widget AddRow(std::string name, float y, float height, std::optional<Color> wash = {}) const;
    void AddButton(std::string name, Vec2 corner, Vec2 size, std::string_view caption, Widget::Action onClick,
                   const Skin::ButtonStyle& style = {}) const;

    /// One line in a row, `x` from its left edge, or from its right one when negative.
    static engine::WidgetOf<engine::Text> AddCell(const Widget& row, std::string name, float x, float width,
                                                  std::string_view text, float size, Color color = Color::White);
    /// The orb of a species' element.
    static void AddOrb(const Widget& row, float x, std::string_view speciesId);

private:
    void Reach(float y) const;

    engine::WidgetOf<engine::ScrollView> content;
};

}  // namespace game
