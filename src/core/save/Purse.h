#pragma once

#include <string>

#include "base/Event.h"
#include "base/Record.h"

namespace core {

/// The player's coins and gems.
struct Purse {
    /// A copy of a purse holds the same money and none of its listeners.
    struct GoldEvent : base::Event<int> {
        GoldEvent() = default;
        GoldEvent(const GoldEvent&) {}
        GoldEvent& operator=(const GoldEvent&) { return *this; }
    };

    int gold = 0;
    int gems = 0;
    GoldEvent Changed;

    static std::string CurrencyName();

    bool CanAfford(int price) const { return price <= 0 || gold >= price; }
    void Add(int amount);
    bool TryPay(int price);
    void AddGems(int amount);
    bool TryPayGems(int price);

    RECORD_FIELDS(gold, gems)
};

}  // namespace core
