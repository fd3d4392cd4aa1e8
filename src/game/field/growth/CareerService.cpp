/*
 * Learns careers through the server and keeps the save's list of them in step with it. Learn sends
 * a request and changes the save only on a yes, while OnServerState replaces the list with the
 * server's and announces the levels that rose. The queries read the current session each time and
 * have a fallback for when there is none. Levels already seen and requests under way are kept
 * outside the save.
 */
#include "game/field/growth/CareerService.h"

#include <map>

#include "base/Lists.h"
#include "core/careers/CareerRules.h"
#include "game/account/ServerSync.h"
#include "game/state/GameMessages.h"
#include "game/state/SaveSession.h"

namespace game {
namespace {

using core::CareerIds, core::CareerRules;

/// The level of each career when the server last told it, in this run.
struct SeenLevels : std::map<std::string, int> {};

/// The careers asked for, each until its request has been answered or dropped, so that a second tap meanwhile does
/// not ask for one twice.
struct Asked : std::map<std::string, std::weak_ptr<void>, std::less<>> {};

// An answered request leaves its entry in the map, so finding one is not enough: it counts only
// while its token is alive.
bool Asking(std::string_view id) {
    const Asked& asked = Service<Asked>();
    const auto entry = asked.find(id);
    return entry != asked.end() && !entry->second.expired();
}

std::string NameOf(const std::string& id) {
    const core::CareerDef* career = core::CareerCatalog::Get(id);
    return career ? career->Name() : id;
}

void Enrol(SaveSession& session, const std::string& id, int cost) {
    session.Data.purse.TryPay(cost);
    // The server's state may have brought the career while the request was under way, and a second
    // entry must not be added.
    if (!CareerService::Entry(id)) session.Data.careers.push_back({.id = id});
    session.Persist();
    GameMessages::Post("เรียนอาชีพ " + NameOf(id) + " แล้ว!", "Learned the " + NameOf(id) + " career!");
}

}  // namespace

const core::CareerProgress* CareerService::Entry(std::string_view id) {
    const SaveSession* session = SaveSession::Instance();
    return session ? base::Find(session->Data.careers, id, &core::CareerProgress::id) : nullptr;
}

int CareerService::Level(std::string_view id) {
    const SaveSession* session = SaveSession::Instance();
    return session ? session->Data.CareerLevel(id) : 0;
}

// The price depends on how many careers are already learned, not on which one comes next.
int CareerService::NextLearnCost() {
    const SaveSession* session = SaveSession::Instance();
    return CareerRules::LearnCost(session ? static_cast<int>(session->Data.careers.size()) : 0);
}

bool CareerService::CanLearn(std::string_view id) {
    const SaveSession* session = SaveSession::Instance();
    // The catalog check keeps an unknown id from being sent to the server.
    return ServerSync::Active && session && !Entry(id) && !Asking(id) && core::CareerCatalog::Get(id) &&
           session->Data.purse.CanAfford(NextLearnCost());
}

void CareerService::Learn(const std::string& id, std::function<void(bool)> done) {
    // A refusal is answered at once, with no request and without raising Changed.
    if (!CanLearn(id)) return done(false);
    const std::string event = fmt::format(R"({{"t":"career_learn","id":{}}})", ServerSync::Quote(id));
    const auto asking = std::make_shared<bool>();
    // The map holds the token weakly and the callback holds it strongly. When the request lets go
    // of its callback, answered or not, the token expires and the career can be asked for again,
    // with nothing to clear by hand.
    Service<Asked>()[id] = asking;
    ServerSync::Request("career_learn", event, [id, done, asking](bool learned) {
        // Priced now, as the server did: another career may have been learned since this one was asked for.
        if (SaveSession* session = SaveSession::Instance(); learned && session) Enrol(*session, id, NextLearnCost());
        Changed.Raise();
        done(learned);
    });
}

void CareerService::SkillUsed(std::string_view skillId) {
    ServerSync::Simple("skill", "id", skillId);
}

float CareerService::SupportCooldownFactor() {
    return static_cast<float>(CareerRules::SupportCooldownFactor(Level(CareerIds::Harmonist)));
}

float CareerService::CheerEnergyFactor() {
    return static_cast<float>(CareerRules::CheerEnergyFactor(Level(CareerIds::Harmonist)));
}

float CareerService::CaptureSpFactor() {
    return static_cast<float>(CareerRules::CaptureSpFactor(Level(CareerIds::Bondcatcher)));
}

void CareerService::OnServerState(const core::SaveData& server, core::SaveData& local) {
    local.careers = server.careers;
    for (const core::CareerProgress& career : server.careers) {
        // A career met for the first time is stored at its present level, so it is not announced.
        // If 3 is stored and the server says 4, the exchange returns 3 and the rise is posted; a
        // second 4 returns 4 and stays silent. A lower level is stored without a message.
        int& seen = Service<SeenLevels>().try_emplace(career.id, career.level).first->second;
        if (std::exchange(seen, career.level) < career.level)
            GameMessages::Post(fmt::format("{}{}{}!", NameOf(career.id), Loc::T(" เลเวล ", " level "), career.level));
    }
    Changed.Raise();
}

}  // namespace game
