/*
 * Applies what happens in town: trade, talks, visits, quests and learning careers. Where something
 * is given in return, the last check is also the step that takes the payment, removes the item or
 * marks the quest as claimed, and the goods, coins and counts follow only when it succeeds. Keep
 * that order in a new handler, or a refused event could leave half of its changes behind.
 */
#include "base/Lists.h"
#include "core/careers/CareerRules.h"
#include "core/party/Team.h"
#include "server/progression/events/Events.h"

namespace server {

using core::QuestCatalog;

base::Result<> OnBuy(Player& player, const GameEvent& event) {
    const core::ShopOffer* offer = player.tables.FindOffer(event.offer);
    if (!offer) return base::Fail("not for sale");
    const bool isPartner = offer->kind == core::OfferKind::Partner;
    // Items can be bought again and again, a partner only once. This comes before TryPay, so that
    // a refused duplicate costs no coins.
    if (isPartner && base::Contains(player.save.ownedMembers, offer->id)) return base::Fail("already owned");
    if (!player.save.purse.TryPay(offer->price)) return base::Fail("not enough coins");

    if (isPartner) {
        core::Team::Join(player.save, offer->id);
    } else {
        player.inventory.Add(offer->id, 1);
    }
    player.quests.Count("buy");
    return {};
}

base::Result<> OnSell(Player& player, const GameEvent& event) {
    const core::ItemDefinition* item = player.tables.items.Get(event.id);
    if (!item || item->sellPrice <= 0) return base::Fail("cannot be sold");
    // Locks and worn items are listed by id and not by copy: with three of an item held and its id
    // locked, none of the three can be sold.
    if (base::Contains(player.save.lockedItems, event.id)) return base::Fail("locked");
    if (base::Contains(player.save.equippedItems, event.id)) return base::Fail("being worn");
    if (!player.inventory.TryConsume(event.id, 1)) return base::Fail("not held");
    player.save.purse.Add(item->sellPrice);
    player.quests.Count("sell");
    return {};
}

base::Result<> OnTalk(Player& player, const GameEvent& event) {
    if (!base::Contains(QuestCatalog::Npcs, event.npc)) return base::Fail("unknown townsperson");
    player.quests.Count("talk", event.npc);
    return {};
}

base::Result<> OnVisit(Player& player, const GameEvent& event) {
    if (!base::Contains(core::TirvastInfo::WorldScenes, event.scene)) return base::Fail("unknown scene");
    player.quests.Count("visit", event.scene);
    return {};
}

base::Result<> OnQuestAccept(Player& player, const GameEvent& event) {
    const core::QuestDef* quest = QuestCatalog::Get(event.id);
    return quest ? player.quests.Accept(*quest) : base::Fail("unknown quest");
}

base::Result<> OnQuestClaim(Player& player, const GameEvent& event) {
    const core::QuestDef* quest = QuestCatalog::Get(event.id);
    if (!quest) return base::Fail("unknown quest");
    // Marking comes before the rewards, so that a claim it refuses pays out nothing.
    if (const base::Result<> marked = player.quests.MarkClaimed(*quest); !marked) return marked;
    player.save.purse.Add(quest->gold);
    player.save.tamer.AddExp(quest->exp);
    // A count of 3 gives three, and a count of 0 or less still gives one.
    player.inventory.Add(quest->itemId, std::max(1, quest->itemCount));
    return {};
}

base::Result<> OnCareerLearn(Player& player, const GameEvent& event) {
    if (!core::CareerCatalog::Get(event.id)) return base::Fail("unknown career");
    if (player.save.CareerLevel(event.id) > 0) return base::Fail("already learned");
    // The price depends on how many careers are already learned: a player with two pays
    // LearnCost(2). It has to be read before the new one is added below.
    const int cost = core::CareerRules::LearnCost(static_cast<int>(player.save.careers.size()));
    if (!player.save.purse.TryPay(cost)) return base::Fail("not enough coins");
    player.save.careers.push_back({.id = event.id});
    return {};
}

}  // namespace server
