/*
 * Keeps one row per other party member in a column whose height follows its rows. SocialPanel
 * calls Refresh about once a second, which compares the new members with those on display and
 * builds all rows anew if anything differs. The width is settled apart from that, in each frame,
 * from the height the column has reached.
 */
#include "game/online/panel/PartyBar.h"

#include "game/online/player/NetTamer.h"
#include "game/online/social/SocialParty.h"
#include "game/skin/Skin.h"

namespace game {
namespace {

using engine::Anchor;

constexpr Color HereInk{.6f, 1.f, .65f}, AwayInk{.7f, .75f, .8f};
constexpr Color Healthy{.35f, .9f, .45f}, Hurt{.95f, .35f, .3f};
constexpr float HurtShare = .3f;
constexpr float Drop = 462.f, Width = 300.f;
/// On a wide phone the last rows reach down to the dance button, and then stand to its left.
constexpr float DanceButtonTop = 524.f, NarrowWidth = 162.f;

}  // namespace

void PartyBar::OnCreate() {
    engine::Widget(Owner())
        .AsColumn({.spacing = 6})
        .FitHeight()
        .Area()
        .Place({Anchor::TopLeft, {30.f, -Drop}, {Width, 0.f}});
}

void PartyBar::OnFrame() {
    engine::UiRect& area = engine::UiRect::Of(Owner());
    // On a HUD 1080 high two rows take 44 + 6 + 44 = 94 and leave 1080 - 462 - 94 = 524, which is
    // still wide; a third row leaves 474 and makes the column narrow.
    area.SetWidth(area.Parent()->Size().y - Drop - area.Size().y < DanceButtonTop ? NarrowWidth : Width);
}

void PartyBar::Refresh() {
    std::vector<Member> members;
    for (const auto& [id, name] : SocialParty::Members()) {
        const NetTamer* here = SocialParty::Here(id);
        members.push_back(here ? Member{name, Clamp01(here->Hp01())}
                               : Member{name + Loc::T("  · แมพอื่น", "  · other map"), {}});
    }
    // The exchange stores the new list and hands back the old one for the comparison. Health is
    // part of it, so a member who loses a little health also causes a rebuild.
    if (std::exchange(shown, members) == members) return;
    engine::Widget(Owner()).Clear();
    for (const Member& member : members) AddRow(member);
}

void PartyBar::AddRow(const Member& member) const {
    const auto row = engine::Widget(Owner()).AddPicture("Member", engine::Sized(0, 44), Skin::Art("Skin/glass"));
    row->borderScale = .6f;
    row.AddLabel("Name", engine::Inset({16, member.health ? 16.f : 0.f, 16, 2}), member.caption,
                 {.size = 20,
                  .color = member.health ? HereInk : AwayInk,
                  .align = engine::Align::Left,
                  .minSize = 14,
                  .wrap = false});
    if (!member.health) return;
    // A share of exactly 0.3 already has the hurt colour.
    row.AddBar("Hp", {Anchor::StretchBottom, {0, 7}, {0, 10}, engine::Margins::Sides(14)},
               *member.health > HurtShare ? Healthy : Hurt)
        ->fillAmount = *member.health;
}

}  // namespace game
