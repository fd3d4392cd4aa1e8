#pragma once

#include "server/progression/Player.h"
#include "server/progression/events/GameEvent.h"

// Each event either changes the record as it changed the game's own, or fails with the reason and changes nothing.
namespace server {

/// Hands the event to the function for its type.
base::Result<> ApplyEvent(Player& player, const GameEvent& event);

// FieldEvents.cpp
base::Result<> OnKill(Player& player, const GameEvent& event);
base::Result<> OnGold(Player& player, const GameEvent& event);
base::Result<> OnLoot(Player& player, const GameEvent& event);
base::Result<> OnSkill(Player& player, const GameEvent& event);
base::Result<> OnBossDefeat(Player& player, const GameEvent& event);

// PartnerEvents.cpp
base::Result<> OnFirst(Player& player, const GameEvent& event);
base::Result<> OnBox(Player& player, const GameEvent& event);
base::Result<> OnTeam(Player& player, const GameEvent& event);
base::Result<> OnFaint(Player& player, const GameEvent& event);
base::Result<> OnCollect(Player& player, const GameEvent& event);
base::Result<> OnHatch(Player& player, const GameEvent& event);
base::Result<> OnUse(Player& player, const GameEvent& event);

// TownEvents.cpp
base::Result<> OnBuy(Player& player, const GameEvent& event);
base::Result<> OnSell(Player& player, const GameEvent& event);
base::Result<> OnTalk(Player& player, const GameEvent& event);
base::Result<> OnVisit(Player& player, const GameEvent& event);
base::Result<> OnQuestAccept(Player& player, const GameEvent& event);
base::Result<> OnQuestClaim(Player& player, const GameEvent& event);
base::Result<> OnCareerLearn(Player& player, const GameEvent& event);

// PreferenceEvents.cpp
base::Result<> OnName(Player& player, const GameEvent& event);
base::Result<> OnPrefs(Player& player, const GameEvent& event);

}  // namespace server
