/*
 * Shows the rewards of a pull as cards that grow in one by one. Reveal walks through the rewards
 * in order, has AddCard build each card at the place that PlaceOf gives it, and waits for its
 * animation before the next. Frame and glow follow a rarity worked out from the reward and the
 * banner, not the one in the item table.
 */
#include "game/ui/bag/gacha/PrizeCards.h"

#include "base/Lists.h"
#include "core/items/ItemIds.h"
#include "game/field/items/GachaService.h"
#include "game/state/GameTables.h"

namespace game {
namespace {

using namespace BagTheme;
using core::GachaReward, core::ItemRarity, engine::Anchor;

constexpr int MostColumns = 5;
constexpr float ColumnStep = 270.f, LoneCardScale = 1.35f;
constexpr float PopSeconds = .22f;
constexpr std::string_view AccessoryPrefix = "acc_";

// Centres each row by the cards in it. Of 7 cards, index 6 is in row 1, which holds 2, so x is (1
// - .5) * 270 = 135. Up to five cards share one middle row. Every row after the first gets the
// same height, so the layout is meant for ten cards at most.
Vec2 PlaceOf(int index, int count) {
    const int row = index / MostColumns, inRow = std::min(MostColumns, count - MostColumns * row);
    return {(index % MostColumns - (inRow - 1) / 2.f) * ColumnStep, count <= MostColumns ? 10.f
                                                                    : row == 0           ? 136.f
                                                                                         : -132.f};
}

/// The two egg helpers share the egg picture, each in a colour of its own.
constexpr struct {
    std::string_view id;
    Color tint;
} EggHelpers[] = {{core::ItemIds::HatchCatalyst, {1.f, .6f, .82f}},
                  {core::ItemIds::IncubatorWarmth, {1.f, .83f, .45f}}};

/// Null for any other item.
const Color* EggHelperTint(std::string_view id) {
    for (const auto& helper : EggHelpers) {
        if (helper.id == id) return &helper.tint;
    }
    return nullptr;
}

// Tries the gacha's own picture, then the icon that the item table lists, and falls back on the
// egg, so an item without art still shows something.
std::shared_ptr<engine::Sprite> ItemIcon(const std::string& id, bool eggHelper) {
    if (auto own = Skin::Art(eggHelper ? "Gacha/ic_egg" : "Gacha/" + id)) return own;
    const core::ItemDefinition* item = GameTables().items.Get(id);
    if (auto listed = item ? Assets::Find<engine::Sprite>(item->icon) : nullptr) return listed;
    return Skin::Art("Gacha/ic_egg");
}

void ShowIcon(engine::UiImage& icon, const GachaReward& reward) {
    if (reward.kind == "item") {
        const Color* tint = EggHelperTint(reward.id);
        return Skin::Show(icon, ItemIcon(reward.id, tint != nullptr), tint ? *tint : Color::White);
    }
    // The coin also stands for any kind not named here, not just for gold.
    Skin::Show(icon, Skin::Art(reward.kind == "costume" ? "Gacha/costume_" + reward.id
                               : reward.kind == "gems"  ? "Gacha/ic_gem"
                                                        : "Gacha/ic_coin"));
}

}  // namespace

Routine PrizeCards::Reveal() {
    for (int index = 0; index < std::ssize(rewards); ++index) {
        const Widget card = AddCard(index);
        card.Owner().SetLocalScale(0.f);
        // Starts at nothing, so the card is not seen at full size before its first step.
        co_await OverReal(PopSeconds, [&](float t) {
            // The sine term hurries the middle of the growth and fades out at both ends: at t = .5
            // the scale is .5 * 1.125 = .5625, and at t = 1 it is exactly 1.
            card.Owner().SetLocalScale(SmoothStep(t) * (1.f + .25f * std::sin(Pi * t) * (1.f - t)));
        });
    }
}

Widget PrizeCards::AddCard(int index) const {
    const GachaReward& reward = rewards[index];
    const ItemRarity rarity = RarityOf(reward);
    // A lone card is drawn larger: its frame grows from 170 to 229.5, which still fits the card's
    // width of 240, and the name moves down by the same factor.
    const float scale = rewards.size() == 1 ? LoneCardScale : 1.f;
    const Widget card =
        Widget(Owner()).AddArea("Card", {Anchor::Center, PlaceOf(index, std::ssize(rewards)), {240, 250}});
    const auto frame = card.AddPicture("Frame", {Anchor::Top, {}, Vec2(170.f * scale)}, SlotFrame(rarity));
    // Relies on the rarities being ordered. Outfits, gems and accessories reach Epic and glow;
    // coins and the egg helpers do not.
    if (rarity >= ItemRarity::Epic) AddArt(frame, "Glow", {}, "slot_glow");
    ShowIcon(*frame.AddPicture("Icon", {Anchor::Center, {0, 2}, Vec2(118.f * scale)}, nullptr), reward);
    auto nameLook = OnWood(22);
    nameLook.align = engine::Align::Top;
    card.AddLabel("Name", {Anchor::Top, {0, -176 * scale}, {250, 72}}, GachaService::Describe(reward), nameLook);
    if (reward.kind == "costume")
        card.AddLabel("New", {Anchor::Top, {0, 23}, {200, 30}}, Loc::T("ชุดใหม่!", "New outfit!"),
                      OnWood(20, {1.f, .86f, .4f}));
    return card;
}

ItemRarity PrizeCards::RarityOf(const GachaReward& reward) const {
    if (reward.kind == "costume") return ItemRarity::Legendary;
    if (reward.kind == "gold") return ItemRarity::Common;
    // The banner's list is asked as well as the prefix, because an id on it need not start with
    // the prefix.
    if (reward.kind == "gems" || reward.id.starts_with(AccessoryPrefix) ||
        base::Contains(banner.accessories, reward.id))
        return ItemRarity::Epic;
    return reward.id == core::ItemIds::HatchCatalyst ? ItemRarity::Rare : ItemRarity::Uncommon;
}

}  // namespace game
