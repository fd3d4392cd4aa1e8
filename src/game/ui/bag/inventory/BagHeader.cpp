/*
 * Builds the strip's name, level, experience bar and counters once, then keeps them in step with
 * the save. OnCreate makes the widgets and stores the ones whose content changes. OnEnable fills
 * in the name, and OnLateFrame reads the save and rewrites the rest when a figure differs from the
 * last ones shown.
 */
#include "game/ui/bag/inventory/BagHeader.h"

#include "base/NumberFormat.h"
#include "game/account/AccountService.h"
#include "game/state/GameMessages.h"
#include "game/state/SaveSession.h"

namespace game {

using namespace BagTheme;
using base::Grouped, core::LevelRules, engine::Inset;

void BagHeader::OnCreate() {
    const Widget header(Owner());
    header.AddPicture("Icon", FromLeft({10, 52}, {92, 92}), Skin::Art("Hud/menu_bag"));
    nameText = header.AddLabel("Name", FromLeft({116, 30}, {260, 48}), "", OnPaper(34, engine::Align::Left, Cream));
    // With rich text off, markup typed into a player's name shows as plain characters.
    nameText->rich = false;
    levelText = header.AddLabel("Level", FromLeft({376, 32}, {140, 44}), "", OnPaper(30, engine::Align::Right, LockOn));
    const auto exp = header.AddBar("Exp", FromLeft({116, 76}, {400, 30}), StarOn);
    exp.Face().outline = {TextDim, 2};
    expFill = exp;
    expText = exp.AddLabel("Text", {}, "", OnWood(21));

    // textFrom is the text's left margin: 76 on the two pills, 26 on the slot counter, which
    // equals its right margin.
    const auto addCounter = [&](std::string name, float x, std::string_view art, float textFrom) {
        return AddArt(header, std::move(name), FromLeft({x, 52}, {320, 64}), art)
            .AddLabel("Amount", Inset({textFrom, 0, 26, 0}), "", OnWood(30));
    };
    goldText = addCounter("Gold", 600, "bag_pill_coin", 76);
    gemsText = addCounter("Gems", 940, "bag_pill_gem", 76);
    slotsText = addCounter("Slots", 1280, "bag_btn_brown", 26);
    AddWoodButton(header, "AddSlot", FromLeft({1606, 52}, {64, 62}), "bag_btn_small", "+", 36,
                  [] { GameMessages::Post(Loc::T("ขยายช่องกระเป๋า — เร็วๆ นี้", "Expand bag slots — coming soon")); });
}

void BagHeader::OnEnable() {
    nameText->SetText(AccountService::PlayerName());
}

void BagHeader::OnLateFrame() {
    const SaveSession* session = SaveSession::Instance();
    if (!session) return;
    const core::SaveData& save = session->Data;
    const Figures now{
        save.tamer.level, save.tamer.exp, save.purse.gold, save.purse.gems, session->Inventory.UsedSlots(),
        save.bagCapacity};
    // shown starts empty and so differs from the first figures, which forces the first fill.
    if (std::exchange(shown, now) == now) return;

    const auto [level, exp, gold, gems, usedSlots, capacity] = now;
    const int toNext = LevelRules::TamerExpToNext(level);
    const bool atCap = level >= LevelRules::TamerMaxLevel;
    levelText->SetText(fmt::format("Lv. {}", level));
    // 120 of 480 experience fills a quarter of the bar. At the level cap the bar is full and
    // toNext is not used as a divisor.
    expFill->fillAmount = atCap ? 1.f : Clamp01(static_cast<float>(exp) / toNext);
    expText->SetText(atCap ? "MAX" : Grouped(exp) + " / " + Grouped(toNext));
    goldText->SetText(Grouped(gold));
    gemsText->SetText(Grouped(gems));
    slotsText->SetText(fmt::format("{}/{}", usedSlots, capacity));
}

}  // namespace game
