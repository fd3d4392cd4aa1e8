/*
 * Tracks which slot is out and picks the next one that can fight. Chosen swaps go through
 * `TrySwap` and its cooldown. Summoning and fainting find a slot with `FirstFighterFrom` and call
 * `SetActive` directly, which checks neither cooldown nor fitness. Times come from the caller's
 * clock as `now`.
 */
#include "core/party/PartyRoster.h"

#include <stdexcept>

namespace core {

PartyRoster::PartyRoster(double swapCooldownSeconds) : swapCooldownSeconds(swapCooldownSeconds) {
    if (swapCooldownSeconds < 0) throw std::out_of_range("swapCooldownSeconds");
}

double PartyRoster::CooldownRemaining(double now) const {
    return std::max(0., nextSwapAt - now);
}

void PartyRoster::SetMember(int index, std::string memberId) {
    if (!IsValidIndex(index)) throw std::out_of_range("index");
    if (index == activeIndex && memberId.empty()) activeIndex = None;
    slots[index] = {std::move(memberId)};
}

void PartyRoster::SetActive(int index) {
    // The exchange is done before the raise, so listeners already read the new slot from
    // `ActiveIndex`.
    Swapped.Raise(std::exchange(activeIndex, index), index);
}

bool PartyRoster::SummonFirstAvailable() {
    const int first = FirstFighterFrom(0);
    if (first != None) SetActive(first);
    return first != None;
}

bool PartyRoster::TrySwap(int index, double now) {
    if (index == activeIndex || !CanFight(index) || now < nextSwapAt) return false;
    SetActive(index);
    // With a cooldown of 3, a swap at 10 blocks others until 13, when the next is allowed.
    nextSwapAt = now + swapCooldownSeconds;
    return true;
}

bool PartyRoster::FaintActive() {
    if (!IsValidIndex(activeIndex)) return false;
    slots[activeIndex].fainted = true;
    // The faint is marked first, so the search, which starts at this very slot, passes over it.
    const int next = FirstFighterFrom(activeIndex);
    SetActive(next);
    return next != None;
}

void PartyRoster::MarkFainted(int index) {
    if (!IsOccupied(index)) return;
    slots[index].fainted = true;
    if (index == activeIndex) activeIndex = None;
}

void PartyRoster::Revive(int index) {
    if (IsValidIndex(index)) slots[index].fainted = false;
}

const PartyRoster::Slot& PartyRoster::At(int index) const {
    static const Slot nowhere;
    return IsValidIndex(index) ? slots[index] : nowhere;
}

// Wraps round: from 10 it tries 10, 11, 0 and so on up to 9.
int PartyRoster::FirstFighterFrom(int start) const {
    for (int step = 0; step < MaxSlots; ++step) {
        const int index = (start + step) % MaxSlots;
        if (CanFight(index)) return index;
    }
    return None;
}

}  // namespace core
