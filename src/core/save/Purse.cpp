/*
 * Adds money with saturation and takes it all or nothing; `Changed` is raised for coins alone,
 * after the new balance is stored.
 */
#include "core/save/Purse.h"

#include "base/Numbers.h"
#include "core/Loc.h"

namespace core {

std::string Purse::CurrencyName() {
    return Loc::T("เหรียญ", "coins");
}

void Purse::Add(int amount) {
    if (amount <= 0) return;
    gold = base::SaturatingAdd(gold, amount);
    Changed.Raise(gold);
}

bool Purse::TryPay(int price) {
    // A negative price is refused, since subtracting it would add coins.
    if (price < 0 || price > gold) return false;
    gold -= price;
    Changed.Raise(gold);
    return true;
}

void Purse::AddGems(int amount) {
    if (amount > 0) gems = base::SaturatingAdd(gems, amount);
}

bool Purse::TryPayGems(int price) {
    if (price < 0 || price > gems) return false;
    gems -= price;
    return true;
}

}  // namespace core
