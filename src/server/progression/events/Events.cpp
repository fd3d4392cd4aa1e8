/*
 * Finds the function for an event's type by name in a table, checks the event's numbers, then
 * calls that function and returns its result as it is. A type without a row is refused.
 */
#include "server/progression/events/Events.h"

#include "base/Lists.h"
#include "server/progression/events/EventNumbers.h"

namespace server {
namespace {

struct EventType {
    std::string_view name;
    base::Result<> (*apply)(Player&, const GameEvent&);
};

constexpr EventType EventTypes[] = {
    {"kill", OnKill},
    {"gold", OnGold},
    {"loot", OnLoot},
    {"skill", OnSkill},
    {"boss_defeat", OnBossDefeat},
    {"first", OnFirst},
    {"box", OnBox},
    {"team", OnTeam},
    {"faint", OnFaint},
    {"collect", OnCollect},
    {"hatch", OnHatch},
    {"use", OnUse},
    {"buy", OnBuy},
    {"sell", OnSell},
    {"talk", OnTalk},
    {"visit", OnVisit},
    {"quest_accept", OnQuestAccept},
    {"quest_claim", OnQuestClaim},
    {"career_learn", OnCareerLearn},
    {"name", OnName},
    {"prefs", OnPrefs},
};

}  // namespace

base::Result<> ApplyEvent(Player& player, const GameEvent& event) {
    const EventType* type = base::Find(EventTypes, event.t, &EventType::name);
    if (!type) return base::Fail("unknown event");
    // Comes before the call, so that no function in the table has to guard against a negative
    // amount or level, and a refusal here has changed nothing.
    if (base::Result<> numbers = CheckNumbers(event); !numbers) return numbers;
    return type->apply(player, event);
}

}  // namespace server
