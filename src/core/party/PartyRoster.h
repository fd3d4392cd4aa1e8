#pragma once

#include <array>
#include <limits>
#include <string>

#include "base/Event.h"

namespace core {

/// The field party: a slot for each species, which of them have fainted, and the one that is out.
class PartyRoster {
public:
    static constexpr int MaxSlots = 12;
    static constexpr int None = -1;

    /// Throws `std::out_of_range` for a negative cooldown.
    explicit PartyRoster(double swapCooldownSeconds);

    static bool IsValidIndex(int index) { return index >= 0 && index < MaxSlots; }

    int ActiveIndex() const { return activeIndex; }
    double CooldownRemaining(double now) const;

    /// Empty for an empty slot, and for an index that is no slot.
    const std::string& GetMemberId(int index) const { return At(index).memberId; }
    bool IsOccupied(int index) const { return !At(index).memberId.empty(); }
    bool IsFainted(int index) const { return At(index).fainted; }
    bool CanFight(int index) const { return IsOccupied(index) && !IsFainted(index); }

    /// An empty id empties the slot. Throws `std::out_of_range` for an index that is no slot.
    void SetMember(int index, std::string memberId);
    void SetActive(int index);
    bool SummonFirstAvailable();
    bool TrySwap(int index, double now);

    /// Whether another member came out in its place.
    bool FaintActive();
    void MarkFainted(int index);
    void Revive(int index);

    /// The old and the new active slot; either may be `None`.
    base::Event<int, int> Swapped;

private:
    struct Slot {
        std::string memberId;
        bool fainted = false;
    };

    const Slot& At(int index) const;
    int FirstFighterFrom(int start) const;

    std::array<Slot, MaxSlots> slots;
    int activeIndex = None;
    double swapCooldownSeconds;
    double nextSwapAt = -std::numeric_limits<double>::infinity();
};

}  // namespace core
