/*
 * Turns a list of entries into widgets and keeps the two in step by index: the line at an index
 * shows the entry at the same index. Each Show stores the new entries, makes all lines anew if the
 * shape of any entry or their number changed, and then writes texts, colours and button finishes
 * into the lines. Buttons look their action up in the stored entries when pressed, so a kept
 * button runs the newest action.
 */
#include "game/online/panel/SocialList.h"

#include "game/online/panel/OnlineHud.h"

namespace game {
namespace {

using engine::Align, engine::Anchor, engine::Inset, engine::Sized, engine::Widget;

constexpr float RowHeight = 76.f, HeaderHeight = 40.f, NoteHeight = 260.f;
constexpr Vec2 ButtonSize{160.f, 54.f};
constexpr float ButtonStep = 170.f;
constexpr Color SubInk{.7f, .75f, .82f}, NoteInk{.8f, .84f, .9f};

auto ShapeOf(const SocialEntry& entry) {
    // What AddLine and AddRow build into the layout and Show doesn't write later. Anything else
    // that comes to shape a line has to be added here, or kept lines would go on showing the old
    // layout.
    return std::tuple(entry.kind, entry.sub.empty(), entry.actions.size());
}

}  // namespace

void SocialList::Show(std::vector<SocialEntry> now) {
    const bool sameShape = std::ranges::equal(entries, now, {}, ShapeOf, ShapeOf);
    // Stored after the comparison, which needs the old entries, and before the lines are made,
    // since AddLine reads them by index.
    entries = std::move(now);
    if (!sameShape) {
        Widget(Owner()).Clear();
        lines.clear();
        while (lines.size() < entries.size()) lines.push_back(AddLine(lines.size()));
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const SocialEntry& entry = entries[i];
        const Line& line = lines[i];
        line.text.Caption().SetText(entry.text);
        // Headers and notes have no second label. They keep the colour they were built with and
        // have no buttons to update.
        if (!line.sub) continue;
        line.text.Caption().color = entry.color;
        line.sub.Caption().SetText(entry.sub);
        for (std::size_t k = 0; k < entry.actions.size(); ++k) {
            line.buttons[k].Caption().SetText(entry.actions[k].text);
            Skin::Dress(line.buttons[k], entry.actions[k].finish);
        }
    }
}

void SocialList::OnCreate() {
    Widget(Owner()).AsColumn({.padding = engine::Margins::All(10), .spacing = 8}).FitHeight();
}

SocialList::Line SocialList::AddLine(std::size_t index) {
    const Widget list(Owner());
    switch (entries[index].kind) {
        case SocialEntry::Kind::Header:
            return {list.AddArea("Header", Sized(0, HeaderHeight))
                        .AddLabel("Text", Inset({10, 0, 0, 0}), "",
                                  {.size = 24, .color = Skin::Gold, .align = Align::BottomLeft})};
        case SocialEntry::Kind::Note:
            return {list.AddArea("Note", Sized(0, NoteHeight))
                        .AddLabel("Text", Inset({30, 0, 30, 0}), "", {.size = 26, .color = NoteInk})};
        default: return AddRow(index);
    }
}

SocialList::Line SocialList::AddRow(std::size_t index) {
    const SocialEntry& entry = entries[index];
    const Widget row = Skin::AddRow(Widget(Owner()), "Row", Sized(0, RowHeight));
    const bool player = entry.kind == SocialEntry::Kind::Player;
    if (player) {
        row.AddPicture("Badge", {Anchor::Left, {12, 0}, {56, 56}}, Skin::Art("Skin/round_glass"))
            .AddPicture("Person", Inset(engine::Margins::All(12)), Skin::Art("Skin/person"));
    }
    const float count = static_cast<float>(entry.actions.size());
    // Two actions reserve 170 * 2 + 20 = 360 on the right, so that a long name shrinks before it
    // reaches the buttons.
    const float left = player ? 80.f : 20.f, right = ButtonStep * count + 20.f;
    Line line{row.AddLabel("Name", Inset({left, entry.sub.empty() ? 0.f : 32.f, right, 4}), "",
                           {.size = 30, .align = Align::Left, .minSize = 20, .wrap = false}),
              row.AddLabel("Sub", Inset({left, 4, right, 42}), "",
                           {.size = 21, .color = SubInk, .align = Align::Left, .wrap = false})};
    for (std::size_t k = 0; k < entry.actions.size(); ++k) {
        // The first action stands furthest left: of two, the first is 182 from the right edge and
        // the second 12, with a gap of 10 between them.
        const float fromRight = (count - 1.f - static_cast<float>(k)) * ButtonStep + 12.f;
        line.buttons.push_back(OnlineHud::AddButton(row, "Button", {Anchor::Right, {-fromRight, 0}, ButtonSize},
                                                    [this, index, k] { entries[index].actions[k].click(); },
                                                    {.size = 24}));
    }
    return line;
}

}  // namespace game
