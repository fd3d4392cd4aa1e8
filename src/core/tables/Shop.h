#pragma once

#include <string>
#include <vector>

#include "base/Record.h"

namespace core {

enum class OfferKind { Partner, Item };

struct ShopOffer {
    OfferKind kind = OfferKind::Item;
    std::string id;
    std::string label;  // An item without one goes by its own name.
    std::string description;
    std::string descriptionEn;
    int price = 0;

    RECORD_FIELDS(kind, id, label, description, descriptionEn, price)
};

/// What one shop keeper sells.
struct Shop {
    std::string id;
    std::string shopName;
    std::string shopNameEn;
    std::vector<ShopOffer> offers;

    RECORD_FIELDS(id, shopName, shopNameEn, offers)
};

}  // namespace core
