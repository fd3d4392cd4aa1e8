/*
 * Turns fainted partners and captured monsters into eggs and brings them out when their time is
 * up. The two kinds part ways: the egg of a fainted partner is collected by OnFrame and revives
 * its member there, while a captured one waits until the player hatches it. The egg rules run in
 * care, which works on the save data chosen in OnCreate. After a change to the eggs, Commit
 * persists the session and raises Changed.
 */
#include "game/field/eggs/HatcheryController.h"

#include "core/eggs/HatchRules.h"
#include "engine/platform/WallClock.h"
#include "game/account/ServerSync.h"
#include "game/field/combat/Combatant.h"
#include "game/field/eggs/Incubator.h"
#include "game/field/party/PartyFieldController.h"
#include "game/state/GameMessages.h"
#include "game/state/GameTables.h"
#include "game/state/SaveSession.h"

namespace game {
namespace {

constexpr double CheckSeconds = .5;
constexpr float RestDistance = 9.f;

std::string NameOf(const Egg& egg) {
    return PartyFieldController::SpeciesName(egg->memberId);
}

/// Hatching a species that has no body would take the fee and give nothing.
bool HasBody(const Egg& egg) {
    return PartyFieldController::SlotOfSpecies(egg->memberId) >= 0;
}

}  // namespace

TIRVAST_COMPONENT(HatcheryController);

std::string HatcheryController::Format(base::Ticks span) {
    // 65 minutes gives 1:05h and 425 seconds gives 07:05. Hours do not roll over into days, so 25
    // hours gives 25:00h.
    const std::chrono::hh_mm_ss time(span);
    const auto hours = time.hours().count(), minutes = time.minutes().count();
    return hours > 0 ? fmt::format("{}:{:02}h", hours, minutes)
                     : fmt::format("{:02}:{:02}", minutes, time.seconds().count());
}

int HatcheryController::FeeOf(const Egg& egg) {
    // Without an egg the fee is that of level 1.
    return core::HatchRules::HatchFee(egg ? egg->level : 1);
}

void HatcheryController::Describe(Fields& fields) {
    fields.Required("party", party);
    fields.Required("tamer", tamer);
}

void HatcheryController::OnCreate() {
    instance = this;
    SaveSession* session = SaveSession::Instance();
    // Without a session the eggs live in fresh, and Commit has nothing to persist. care is bound
    // to this data, so the choice must come first.
    save = session ? &session->Data : &fresh;
    care.emplace(*save, Now());
    memberFainted = party->MemberFainted.Subscribe([this](int, const std::string& id) { OnMemberFainted(id); });
}

void HatcheryController::OnStart() {
    for (const Egg& egg : Eggs()) {
        // Only an egg from fainting marks its member as fainted. A captured egg can be of a
        // species whose member is well.
        if (const int slot = party->IndexOf(egg->memberId); slot >= 0 && !egg->captured) party->MarkFainted(slot);
    }
}

void HatcheryController::OnFrame() {
    // Limits the work below to about twice a second, measured in real time.
    if (Time::Real() < nextCheck) return;
    nextCheck = Time::Real() + CheckSeconds;

    const std::vector<Egg> hatched = care->Collect(Now());
    NotifyReadyCaptured();
    for (const Egg& egg : hatched) Return(egg);
    // Repeats at each check while the tamer is within 9 units, so wounds taken there are healed
    // again.
    if (Incubator::Within(RestDistance, tamer->Owner())) RestTeam();
    // Resting alone causes no save. When eggs did hatch, one commit and one message to the server
    // cover the whole batch.
    if (hatched.empty()) return;
    Commit();
    ServerSync::Simple("collect");
}

base::Ticks HatcheryController::Now() const {
    const SaveSession* session = SaveSession::Instance();
    return session ? session->Now() : engine::WallClock::UtcNow();
}

EggState HatcheryController::StateOf(std::string_view memberId) const {
    const Egg egg = Hatchery().Find(memberId);
    if (!egg) return EggState::None;
    // The nest is tested before the time, so an egg without one reports that it waits, whatever
    // its age.
    if (!egg->InNest()) return EggState::WaitingForNest;
    return core::Hatchery::IsReady(egg, Now()) ? EggState::Ready : EggState::Incubating;
}

bool HatcheryController::CanAffordFee(const Egg& egg) const {
    return save->purse.CanAfford(FeeOf(egg));
}

bool HatcheryController::IsHatchable(const Egg& egg) const {
    return core::Hatchery::IsReady(egg, Now()) && egg->captured;
}

int HatcheryController::ReadyCapturedCount() const {
    return static_cast<int>(std::ranges::count_if(Eggs(), [this](const Egg& egg) { return IsHatchable(egg); }));
}

bool HatcheryController::CanUseCatalyst() const {
    const Egg egg = BestEggForItems();
    // The egg of a fainted partner needs nothing more. A captured one is hatched on the spot by
    // the catalyst, so it must have a body and its fee must be affordable.
    return egg && (!egg->captured || (HasBody(egg) && CanAffordFee(egg)));
}

bool HatcheryController::LayCapturedEgg(const std::string& memberId, int level) {
    const Egg egg = care->LayCaptured(memberId, level, Now());
    // False tells the caller that no egg was laid; nothing is saved or announced then.
    if (!egg) return false;
    Commit();

    const std::string name = NameOf(egg), left = TimeLeft(egg);
    if (egg->InNest()) {
        GameMessages::Post(
            fmt::format("{} กลายเป็นไข่ ครบเวลาใน {} แล้วนำไปฟักที่เครื่องฟักไข่ (ค่าฟัก {} เหรียญ)", name, left, FeeOf(egg)),
            fmt::format("{} became an egg. Ready in {}, then hatch it at the incubator (fee: {} coins)", name, left,
                        FeeOf(egg)));
    } else {
        GameMessages::Post(name + " กลายเป็นไข่ รอเครื่องฟักว่าง", name + " became an egg. Waiting for a free incubator");
    }
    return true;
}

// Reports through done on each path: at once for a refusal or without the server, otherwise when
// the server has answered.
void HatcheryController::HatchAtIncubator(const std::string& memberId, std::function<void(bool)> done) {
    const Egg egg = Hatchery().Find(memberId);
    if (!IsHatchable(egg) || !HasBody(egg)) return done(false);
    if (!CanAffordFee(egg)) {
        GameMessages::Post(fmt::format("เหรียญไม่พอ ต้องใช้ {} เหรียญเพื่อฟัก", FeeOf(egg)),
                           fmt::format("Not enough coins. Hatching costs {} coins", FeeOf(egg)));
        return done(false);
    }
    if (!ServerSync::Active) return done(CompleteCapturedHatch(memberId));

    // Doubled braces are how fmt writes a literal one. The id has no quotation marks around it
    // here because Quote supplies them.
    const std::string event = fmt::format(R"({{"t":"hatch","memberId":{}}})", ServerSync::Quote(memberId));
    ServerSync::Request("hatch", event, [memberId, done](bool hatched) {
        if (!hatched) GameMessages::Post("ฟักไม่สำเร็จ ลองใหม่อีกครั้ง", "Hatching failed. Please try again");
        // The controller is looked up through instance and not through a captured this, since it
        // may be gone when the answer comes. The local hatch follows only on a yes.
        if (hatched && instance) instance->CompleteCapturedHatch(memberId);
        done(hatched);
    });
}

bool HatcheryController::ApplyWarmth() {
    const Egg egg = BestEggForItems();
    if (!Warm(egg)) return false;
    GameMessages::Post(fmt::format("Warmth applied: {} hatches in {}", NameOf(egg), TimeLeft(egg)));
    return true;
}

bool HatcheryController::ApplyWarmthTo(std::string_view memberId) {
    const Egg egg = Hatchery().Find(memberId);
    if (!Warm(egg)) return false;
    GameMessages::Post(NameOf(egg) + Loc::T(" จะฟักใน ", " will hatch in ") + TimeLeft(egg));
    return true;
}

bool HatcheryController::ApplyCatalyst() {
    const Egg egg = BestEggForItems();
    // A captured egg goes through the whole hatch here. Any other is only made ready, and is left
    // for OnFrame to collect.
    if (egg && egg->captured) return CompleteCapturedHatch(egg->memberId);
    if (!core::Hatchery::InstantHatch(egg, Now())) return false;
    Commit();
    GameMessages::Post(NameOf(egg) + " is ready to hatch. Visit the Hatchery!");
    return true;
}

void HatcheryController::AddNest() {
    care->AddNest(Now());
    Commit();
    GameMessages::Post(fmt::format("The Hatchery now has {} nests", Hatchery().NestSlots()));
}

void HatcheryController::Commit() {
    if (SaveSession* session = SaveSession::Instance()) session->Persist();
    Changed.Raise();
}

void HatcheryController::OnMemberFainted(const std::string& memberId) {
    const Egg egg = care->Faint(memberId, Now());
    // No egg means that nothing changed, so neither the save nor the server hears of it.
    if (!egg) return;
    Commit();
    ServerSync::Simple("faint", "memberId", memberId);

    std::string notice = NameOf(egg) + Loc::T(" กลายเป็นไข่ในกระเป๋า", " turned into an egg in your bag");
    if (egg->InNest()) {
        notice += Loc::T(" (ฟักใน " + TimeLeft(egg) + ") ใช้ไอเทมเร่งฟักได้",
                         " (hatches in " + TimeLeft(egg) + "). Items can speed up hatching");
    }
    GameMessages::Post(notice);
}

void HatcheryController::NotifyReadyCaptured() {
    for (const Egg& egg : Eggs()) {
        if (!IsHatchable(egg)) {
            // The mark is dropped while an egg is not ready, so a later egg of the same species is
            // announced again. While it stays ready, insert succeeds once and the message is not
            // repeated.
            readyNotified.erase(egg->memberId);
        } else if (readyNotified.insert(egg->memberId).second) {
            GameMessages::Post(
                fmt::format("ไข่ของ {} พร้อมฟักแล้ว! ไปที่เครื่องฟักไข่ (ค่าฟัก {} เหรียญ) หรือใช้ Hatch Catalyst", NameOf(egg),
                            FeeOf(egg)),
                fmt::format("{}'s egg is ready to hatch! Go to the incubator (fee: {} coins) or use a Hatch Catalyst",
                            NameOf(egg), FeeOf(egg)));
            Changed.Raise();
        }
    }
}

void HatcheryController::Return(const Egg& egg) {
    const int slot = party->IndexOf(egg->memberId);
    // A species without a place on the roster has no slot to revive, so its egg ends without a
    // message.
    if (slot < 0) return;
    party->ReviveSlot(slot);
    GameMessages::Post(NameOf(egg) + Loc::T(" ฟักออกจากไข่แล้ว กลับเข้าทีม!", " hatched and is back on your team!"));
}

void HatcheryController::RestTeam() {
    tamer->HealFull();
    for (int slot = 0; slot < PartyFieldController::SlotCount; ++slot) {
        // Fainted members are passed over, since they come back through their eggs and not through
        // rest.
        if (!party->Roster().IsFainted(slot)) party->GetBody(slot)->Get<Combatant>()->HealFull();
    }
}

// Takes the id by value because ApplyCatalyst passes one that lives inside the egg, and it is
// still needed after the hatch.
bool HatcheryController::CompleteCapturedHatch(std::string memberId) {
    const Egg egg = Hatchery().Find(memberId);
    if (!egg || !HasBody(egg) ||
        !care->HatchCaptured(memberId, Now(), GameTables().LevelCapFor(memberId, save->tamer.level)))
        return false;
    // A hatched egg is no longer among those NotifyReadyCaptured walks, so its mark is cleared
    // here. Otherwise the next egg of this species could become ready unannounced.
    readyNotified.erase(memberId);

    // A partner that was bought while this egg waited may have fainted since, with no egg of its own to come back from.
    party->ReviveSlot(party->IndexOf(memberId));
    const bool joined = party->AddPaidMember(memberId);
    Commit();
    GameMessages::Post(NameOf(egg) + (joined ? Loc::T(" ฟักออกจากไข่แล้ว เข้าร่วมทีม!", " hatched and joined your team!")
                                             : Loc::T(" ฟักออกจากไข่แล้ว", " hatched")));
    return true;
}

bool HatcheryController::Warm(const Egg& egg) {
    // The callers read the remaining time after this returns, so their messages already count the
    // warmth.
    if (!care->ApplyWarmth(egg, Now())) return false;
    Commit();
    return true;
}

}  // namespace game
