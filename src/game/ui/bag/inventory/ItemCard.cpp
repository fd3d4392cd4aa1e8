/*
 * Shows the selected item and offers what can be done with it. OnCreate makes the buttons once,
 * and they act on whatever item holds when tapped. Show copies in the new item and rebuilds facts,
 * the part that differs by item. Selling takes two taps: Sell arms pendingSellTime, and OnFrame,
 * OnDisable or a different item disarms it.
 */
#include "game/ui/bag/inventory/ItemCard.h"

#include "base/NumberFormat.h"
#include "game/field/items/BagActions.h"
#include "game/state/GameMessages.h"

namespace game {
namespace {

using namespace BagTheme;
using engine::Align, engine::Anchor;

constexpr float Left = 60.f, Width = 620.f;
/// Down from the page's top: where the card behind the item begins, and its stat rows.
constexpr float CardTop = 84.f, StatTop = 298.f, BonusGap = 54.f, RowStep = 48.f;
constexpr float DescriptionEnd = 730.f;
constexpr int MostStars = 5;

void AddStatRow(const Widget& page, float top, float height, const core::StatLine& stat, float size, Color ink) {
    // FromLeft takes the row's middle, so half the height is added: the main stat, starting at 298
    // and 54 high, is placed at 325. Without an icon the label starts at 24 instead of 68.
    const float y = top + height / 2, indent = stat.icon.empty() ? 24.f : 68.f;
    if (!stat.icon.empty())
        Skin::Show(*page.AddPicture("Icon", FromLeft({Left + 24, y}, {32, 32}), nullptr),
                   Assets::Find<engine::Sprite>(stat.icon), StatIcon);
    page.AddLabel("Stat", FromLeft({Left + indent, y}, {380, height}), stat.Label(), OnPaper(size, Align::Left));
    page.AddLabel("Value", FromLeft({Left + Width - 184, y}, {160, height}), stat.value,
                  OnPaper(size, Align::Right, ink));
}

void Offer(const WidgetOf<engine::Button>& button, bool possible, std::string_view caption) {
    button->interactable = possible;
    button.Caption().SetText(caption);
    button.Caption().color = possible ? Cream : CreamDim.WithAlpha(.7f);
}

}  // namespace

void ItemCard::OnCreate() {
    const Widget page(Owner());
    detailEmpty = page.AddLabel("Empty", {}, "", OnPaper(32, Align::Center, TextDim));
    detailContent = page.AddArea("Details");
    facts = detailContent.AddArea("Facts");
    const auto lock = AddWoodButton(detailContent, "Lock", {Anchor::TopRight, {-78, -100}, {70, 68}}, "bag_btn_small",
                                    "", 20, [this] { BagActions::ToggleLock(item); });
    lockIcon = AddArt(lock, "Icon", engine::Sized(38, 38), "ic_lock");

    const auto addButton = [&](std::string name, Vec2 at, std::string_view art, Widget::Action action) {
        return AddWoodButton(detailContent, std::move(name), {Anchor::Bottom, at, {304, 84}}, art, "", 30,
                             std::move(action));
    };
    equipButton = addButton("Equip", {-158, 150}, "bag_btn_green", [this] { BagActions::ToggleEquip(item); });
    useButton = addButton("Use", {158, 150}, "bag_btn_blue", [this] { BagActions::Use(item); });
    upgradeButton = addButton("Upgrade", {-158, 58}, "bag_btn_brown", [] {
        GameMessages::Post(Loc::T("อัปเกรดไอเทม — เร็วๆ นี้", "Item upgrades — coming soon"));
    });
    sellButton = addButton("Sell", {158, 58}, "bag_btn_red", [this] { Sell(); });
}

void ItemCard::OnFrame() {
    // Armed at 10.0, a sale stays open through 12.5 and lapses on the first frame after that. The
    // refresh then puts the Sell caption back.
    if (!pendingSellTime || Time::Real() - *pendingSellTime <= SellConfirmSeconds) return;
    pendingSellTime.reset();
    RefreshButtons();
}

void ItemCard::Show(const core::ItemDefinition* selected) {
    detailContent.SetShown(selected != nullptr);
    detailEmpty->SetText(selected ? "" : Loc::T("ไม่มีไอเทม", "No items"));
    // Showing the same id again keeps an armed sale, so the regular renewal of a selected egg does
    // not cancel it.
    if (!selected || selected->id != item.id) pendingSellTime.reset();
    if (!selected) return;

    // A copy, because the pointer may lead to a caller's local or to a list that is rebuilt later.
    item = *selected;
    // The lock and the four action buttons lie outside facts and so survive this.
    facts.Clear();
    // The card goes first, to lie under the heading.
    const float top = AddStats() + 14;
    AddHeading();
    // The description takes the room left above 730: if the stats end at 492, it starts at 506 and
    // is 224 high.
    facts.AddLabel("Description", {Anchor::TopLeft, {Left + 6, -top}, {Width - 12, DescriptionEnd - top}},
                   item.Description(), OnPaper(28, Align::TopLeft, TextDim));
    RefreshButtons();
}

void ItemCard::AddHeading() const {
    constexpr float X = 252.f;
    AddItem(facts, "Frame", FromLeft({Left + 16, 172}, {152, 152}), item);
    facts.AddLabel("Name", FromLeft({X, 124}, {340, 76}), item.Name(), OnPaper(38, Align::Left));
    AddRarityPill(facts, FromLeft({X, 184}, {110, 42}), item.rarity, 24);
    // An item without a level shows how many are owned instead.
    facts.AddLabel("Level", FromLeft({X + 126, 184}, {290, 42}),
                   item.level > 0 ? fmt::format("Lv.{} / {}", item.level, item.MaxLevel())
                                  : Loc::T("จำนวน ", "Owned ") + base::Grouped(BagActions::Owned(item)),
                   OnPaper(28, Align::Left, TextDim));
    // All five stars are drawn, 42 apart; the rarity only decides how many of them are lit.
    for (int star = 0; star < MostStars; ++star) {
        AddArt(facts, "Star", FromLeft({X + 42.f * star, 236}, {38, 38}), "ic_star")->color =
            star < core::BagRules::Stars(item.rarity) ? StarOn : StarOff;
    }
    if (!item.typeLabel.empty()) {
        facts.AddLabel("Type", FromLeft({Left + 24, 276}, {Width - 48, 40}),
                       Loc::T("ประเภท : ", "Type : ") + item.TypeLabel(), OnPaper(28, Align::Left));
    }
}

float ItemCard::AddStats() const {
    const bool hasMain = !item.mainStatLabel.empty();
    const int bonuses = static_cast<int>(item.bonuses.size());
    // With a main stat and 3 bonuses, top is 298 + 54 = 352 and end is 352 + 144 - 4 = 492. With
    // neither, end is 294 and no card is drawn, but the description is still placed from it.
    const float top = StatTop + (hasMain ? BonusGap : 0.f), end = top + RowStep * bonuses - 4;
    if (hasMain || bonuses > 0)
        AddArt(facts, "Card", {Anchor::TopLeft, {Left, -CardTop}, {Width, end - CardTop + 6}}, "bag_card");
    if (hasMain)
        AddStatRow(facts, StatTop, BonusGap, {item.mainStatLabel, item.mainStatLabelEn, item.mainStatValue, ""}, 32,
                   Text);
    for (int i = 0; i < bonuses; ++i) AddStatRow(facts, top + RowStep * i, RowStep, item.bonuses[i], 28, Positive);
    return end;
}

void ItemCard::RefreshButtons() const {
    lockIcon->color = BagActions::IsLocked(item) ? LockOn : LockOff;
    Offer(equipButton, BagActions::CanEquip(item), BagActions::EquipLabel(item));
    Offer(useButton, BagActions::CanUse(item), Loc::T("ใช้", "Use"));
    Offer(upgradeButton, item.upgradable, Loc::T("อัปเกรด", "Upgrade"));
    const std::string price = item.sellPrice > 0 ? "  +" + base::Grouped(item.sellPrice) : "";
    // The price belongs to the plain caption alone: a sellPrice of 50 reads "Sell  +50", and the
    // confirming caption leaves it out.
    Offer(sellButton, BagActions::CanSell(item),
          pendingSellTime ? Loc::T("ยืนยันขาย?", "Confirm sell?") : Loc::T("ขาย", "Sell") + price);
}

void ItemCard::Sell() {
    // Reads and disarms in one step, before BagActions::Sell runs, so anything that call sets off
    // finds the sale disarmed and the next one needs two taps again.
    if (std::exchange(pendingSellTime, std::nullopt)) {
        BagActions::Sell(item);
    } else {
        pendingSellTime = Time::Real();
    }
    RefreshButtons();
}

}  // namespace game
