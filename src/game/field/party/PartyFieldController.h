#pragma once

#include "core/party/PartyRoster.h"
#include "core/party/Team.h"
#include "engine/input/ButtonAction.h"
#include "game/field/party/FieldMember.h"

namespace game {

/// The player's partners in this scene. Every species has a body and a slot, for good; the team is the slots that are
/// occupied, and the one that is out is the only body shown.
class PartyFieldController final : public Component {
public:
    static constexpr int TeamLimit = core::Team::Limit;
    static constexpr int SlotCount = core::PartyRoster::MaxSlots;

    Event<> Changed;
    Event<int /*slot*/, const std::string& /*memberId*/> MemberFainted, MemberJoined;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { nextPartnerKey.Enable(); }
    void OnStart() override { roster.SummonFirstAvailable(); }
    void OnDisable() override { nextPartnerKey.Disable(); }

    const core::PartyRoster& Roster() const { return roster; }
    Entity* ActiveBody() const { return GetBody(roster.ActiveIndex()); }
    bool IsSwapping() const { return swapping; }
    float CooldownRemaining() const { return static_cast<float>(roster.CooldownRemaining(Time::Now())); }
    /// The size of the team.
    int OwnedCount() const;
    static std::span<const std::string> StoredMembers();

    /// Null or empty for an index that is no slot.
    Entity* GetBody(int index) const;
    std::string GetDisplayName(int index) const { return SpeciesName(SpeciesId(index)); }
    static std::string SpeciesId(int index);
    /// Empty for a slot that is not on the team.
    const std::string& GetMemberId(int index) const { return roster.GetMemberId(index); }

    /// -1 for a member that is not on the team.
    int IndexOf(std::string_view memberId) const;
    /// -1 for a species that cannot be a partner.
    static int SlotOfSpecies(std::string_view memberId);
    static std::string SpeciesName(std::string_view memberId);
    static bool IsStored(std::string_view memberId);
    bool Owns(std::string_view memberId) const { return IndexOf(memberId) >= 0 || IsStored(memberId); }

    /// A new partner joins the team, or the Monster Box when the team is full.
    bool AddMember(const std::string& memberId);
    /// The same for one that was hatched or bought, of which the server knows already.
    bool AddPaidMember(const std::string& memberId);
    /// A refusal's message is for the player.
    base::Result<> MoveToBox(int slot);
    base::Result<> MoveToTeam(std::string memberId);

    bool TrySwap(int index);
    void CycleNext();
    void MarkFainted(int index);
    void ReviveSlot(int index);

private:
    FieldMember* MemberAt(int index) const {
        return core::PartyRoster::IsValidIndex(index) ? members[index].Get() : nullptr;
    }
    void FillRoster();
    void SummonIfNoneOut();
    void FaintActive();
    Routine Swap(int previous, int next);

    Ref<Entity> bondMark;
    std::array<Ref<FieldMember>, SlotCount> members;
    core::PartyRoster roster{2.};
    engine::ButtonAction nextPartnerKey{engine::Key::Tab, [this] { CycleNext(); }};
    RunningRoutine swapRoutine;
    bool swapping = false;
    Subscriptions subscriptions;
};

}  // namespace game
