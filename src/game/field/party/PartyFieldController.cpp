/*
 * Keeps the player's team in step between the roster, the bodies in the scene, the save and the
 * server. A species' row in the partner table is also its slot, so slot, body and id convert into
 * one another without a map. The roster knows who is on the team, out or fainted, and its Swapped
 * event starts the routine that shows and hides bodies. Joining, storing and fetching a partner
 * change that state first and raise Changed afterwards.
 */
#include "game/field/party/PartyFieldController.h"

#include "base/Lists.h"
#include "game/account/ServerSync.h"
#include "game/field/combat/Combatant.h"
#include "game/field/party/SwapShow.h"
#include "game/state/GameMessages.h"
#include "game/state/GameTables.h"
#include "game/state/SaveSession.h"

namespace game {
namespace {

std::unexpected<base::Error> Refuse(std::string_view th, std::string_view en) {
    return std::unexpected(base::Error{Loc::T(th, en)});
}

void AddOnce(std::vector<std::string>& list, const std::string& id) {
    if (!base::Contains(list, id)) list.push_back(id);
}

/// Changes the record and saves it, when there is one.
void ChangeSave(const std::function<void(core::SaveData&)>& change) {
    // Without a session the change is skipped and lives on in the roster alone.
    SaveSession* session = SaveSession::Instance();
    if (!session) return;
    change(session->Data);
    session->Persist();
}

}  // namespace

TIRVAST_COMPONENT(PartyFieldController);

void PartyFieldController::Describe(Fields& fields) {
    fields.Required("bondMark", bondMark);
    // Slots are table rows and members is filled from these bodies, so a species without one would
    // leave its slot with a null body.
    fields.Expect(Owner().GetAllInChildren<FieldMember>(Search::All).size() == GameTables().partners.size(),
                  "needs a body for each partner species below it");
    fields.Shown("activeBody", Ref<Entity>(ActiveBody()));
}

void PartyFieldController::OnCreate() {
    for (FieldMember* member : Owner().GetAllInChildren<FieldMember>(Search::All)) {
        members[SlotOfSpecies(member->id)] = member;
        member->Owner().SetActive(false);
        subscriptions += member->Owner().Get<Combatant>()->Died.Subscribe([this](const Combatant& who) {
            // Every body reports its death, but only that of the one that is out counts here. The
            // roster is asked at that moment, so a swap needs no new subscription.
            if (&who.Owner() == ActiveBody()) FaintActive();
        });
    }
    FillRoster();
    // This listener is what brings a body on screen, so it is attached here, before OnStart
    // summons the first partner.
    roster.Swapped.Listen([this](int previous, int next) {
        // Clearing first lets a running show end and put its poses back. With the assignment
        // alone, the new show would be created while the old one still held the bond mark swollen,
        // and could take that for the mark's size at rest.
        swapRoutine = {};
        swapRoutine = Run(Swap(previous, next));
        Changed.Raise();
    });
}

int PartyFieldController::OwnedCount() const {
    int count = 0;
    for (int slot = 0; slot < SlotCount; ++slot) count += roster.IsOccupied(slot);
    return count;
}

std::span<const std::string> PartyFieldController::StoredMembers() {
    if (const SaveSession* session = SaveSession::Instance()) return session->Data.storedMembers;
    return {};
}

Entity* PartyFieldController::GetBody(int index) const {
    return MemberAt(index) ? &MemberAt(index)->Owner() : nullptr;
}

std::string PartyFieldController::SpeciesId(int index) {
    const auto& partners = GameTables().partners;
    return index >= 0 && index < std::ssize(partners) ? partners[index].id : "";
}

int PartyFieldController::IndexOf(std::string_view memberId) const {
    const int slot = SlotOfSpecies(memberId);
    return roster.IsOccupied(slot) ? slot : -1;
}

int PartyFieldController::SlotOfSpecies(std::string_view memberId) {
    const core::PartnerSpecies* species = GameTables().FindPartner(memberId);
    // The distance between the pointers is the row: the third species gives 2. This needs
    // FindPartner to return a pointer into partners itself, not to a copy.
    return species ? static_cast<int>(species - GameTables().partners.data()) : -1;
}

std::string PartyFieldController::SpeciesName(std::string_view memberId) {
    const core::PartnerSpecies* species = GameTables().FindPartner(memberId);
    return species ? species->displayName : std::string(memberId);
}

bool PartyFieldController::IsStored(std::string_view memberId) {
    return base::Contains(StoredMembers(), memberId);
}

bool PartyFieldController::AddMember(const std::string& memberId) {
    // The server hears only of a partner that really joined; an unknown or already owned id stops
    // here.
    if (!AddPaidMember(memberId)) return false;
    ServerSync::Joined(memberId);
    return true;
}

bool PartyFieldController::AddPaidMember(const std::string& memberId) {
    const int slot = SlotOfSpecies(memberId);
    if (slot < 0 || Owns(memberId)) return false;

    // Taken before SetMember, which raises the count. Asked afterwards, the newcomer that fills
    // the last free place would find the team full and be stored in the box too.
    const bool teamFull = OwnedCount() >= TeamLimit;
    if (!teamFull) roster.SetMember(slot, memberId);
    ChangeSave([&](core::SaveData& save) {
        AddOnce(save.ownedMembers, memberId);
        if (teamFull) AddOnce(save.storedMembers, memberId);
    });
    if (teamFull) {
        GameMessages::Post(fmt::format("{} ถูกส่งเข้าตู้เก็บมอนสเตอร์ (ทีมเต็ม {} ตัว)", SpeciesName(memberId), TeamLimit),
                           fmt::format("{} was sent to the Monster Box (team is full: {} monsters)",
                                       SpeciesName(memberId), TeamLimit));
    }
    if (!teamFull) SummonIfNoneOut();
    // Also raised for a partner that went to the box; the slot is then the one its species would
    // take, still unoccupied.
    MemberJoined.Raise(slot, memberId);
    Changed.Raise();
    return true;
}

// Nothing is changed until all four checks have passed, so a refusal leaves roster, save and
// server as they were.
base::Result<> PartyFieldController::MoveToBox(int slot) {
    if (!roster.IsOccupied(slot)) return Refuse("ช่องนี้ว่างอยู่", "This slot is empty");
    if (OwnedCount() < 2) return Refuse("ทีมต้องมีอย่างน้อย 1 ตัว", "Your team needs at least 1 monster");
    if (roster.IsFainted(slot))
        return Refuse("กำลังเป็นไข่ เก็บเข้าตู้ไม่ได้", "It's an egg right now and can't be stored in the Monster Box");
    if (slot == roster.ActiveIndex()) {
        return Refuse("ตัวที่อยู่ในสนาม เก็บเข้าตู้ไม่ได้ สลับตัวอื่นออกสนามก่อน",
                      "The active partner can't be stored. Switch in another one first");
    }

    // A copy, because GetMemberId hands out a reference and the next line empties that slot.
    const std::string memberId = GetMemberId(slot);
    roster.SetMember(slot, "");
    ChangeSave([&](core::SaveData& save) { AddOnce(save.storedMembers, memberId); });
    ServerSync::Simple("box", "memberId", memberId);
    Changed.Raise();
    return {};
}

// The id is taken by value: a caller may pass an element of StoredMembers, and the erase below
// would change that string while it is still needed for the server and the event.
base::Result<> PartyFieldController::MoveToTeam(std::string memberId) {
    const int slot = SlotOfSpecies(memberId);
    if (slot < 0 || !IsStored(memberId)) return Refuse("ไม่พบมอนสเตอร์ตัวนี้ในตู้", "This monster isn't in the Monster Box");
    if (OwnedCount() >= TeamLimit) {
        return Refuse(
            fmt::format("ทีมเต็ม ({} ตัว) เก็บตัวอื่นเข้าตู้ก่อน หรือเลือกสลับ", TeamLimit),
            fmt::format("Team is full ({} monsters). Store one in the Monster Box first, or swap", TeamLimit));
    }

    roster.SetMember(slot, memberId);
    ChangeSave([&](core::SaveData& save) { std::erase(save.storedMembers, memberId); });
    ServerSync::Simple("team", "memberId", memberId);
    SummonIfNoneOut();
    MemberJoined.Raise(slot, memberId);
    Changed.Raise();
    return {};
}

// Refuses while a show is running or the active body is exhausted. The roster decides the rest,
// and is given the time because it keeps the cooldown.
bool PartyFieldController::TrySwap(int index) {
    const bool collapsed = ActiveBody() && ActiveBody()->Get<Combatant>()->IsExhausted;
    return !swapping && !collapsed && roster.TrySwap(index, Time::Now());
}

void PartyFieldController::CycleNext() {
    // Looks from the slot after the active one and wraps round: with four slots and slot 2 out,
    // the order is 3, 0, 1. Only the first that can fight is tried, so a refusal by TrySwap ends
    // the search.
    for (int step = 1; step < SlotCount; ++step) {
        const int slot = (std::max(roster.ActiveIndex(), 0) + step) % SlotCount;
        if (!roster.CanFight(slot)) continue;
        TrySwap(slot);
        return;
    }
}

void PartyFieldController::MarkFainted(int index) {
    roster.MarkFainted(index);
    Changed.Raise();
}

void PartyFieldController::ReviveSlot(int index) {
    if (!roster.IsFainted(index)) return;
    roster.Revive(index);
    // Healed before SummonIfNoneOut, which may send out this very partner.
    GetBody(index)->Get<Combatant>()->HealFull();
    SummonIfNoneOut();
    Changed.Raise();
}

// Whoever does not fit on the team, counted from the first slot, goes to the box.
void PartyFieldController::FillRoster() {
    SaveSession* session = SaveSession::Instance();
    for (int slot = 0; slot < SlotCount; ++slot) {
        const std::string id = SpeciesId(slot);
        // Without a session neither test applies, and each species gets its slot on the team
        // whatever TeamLimit says.
        if (session && !core::Team::Has(session->Data, id)) continue;
        if (session && OwnedCount() == TeamLimit) {
            AddOnce(session->Data.storedMembers, id);
        } else {
            roster.SetMember(slot, id);
        }
    }
}

void PartyFieldController::SummonIfNoneOut() {
    if (roster.ActiveIndex() == core::PartyRoster::None) roster.SummonFirstAvailable();
}

void PartyFieldController::FaintActive() {
    // Read first, because the active index may have changed once the roster has handled the faint.
    const int slot = roster.ActiveIndex();
    roster.FaintActive();
    // The id is copied, so a listener that changes the roster cannot alter the string under the
    // listeners after it.
    MemberFainted.Raise(slot, std::string(GetMemberId(slot)));
    Changed.Raise();
}

Routine PartyFieldController::Swap(int previous, int next) {
    // A show that is replaced half way never reaches the lines after co_await, so the flag stays
    // up until the newer one finishes. Changed is raised once it is down, for listeners that ask
    // IsSwapping.
    swapping = true;
    co_await SwapShow(MemberAt(previous), MemberAt(next), bondMark);
    swapping = false;
    Changed.Raise();
}

}  // namespace game
