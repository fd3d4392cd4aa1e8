#pragma once

#include "core/tables/ItemDefinition.h"
#include "core/tables/Shop.h"
#include "game/Prelude.h"

namespace game {

/// Sells what one row of the shop table offers. The shop's window answers `Opened`.
class ShopKeeper final : public Component {
public:
    using Offer = core::ShopOffer;

    /// Set by the shop's window while it is open.
    static inline bool PanelOpen = false;
    static inline Event<ShopKeeper&> Opened;

    static void ResetStatics() { PanelOpen = false; }

    /// Null for a partner.
    static const core::ItemDefinition* Def(const Offer& offer);
    static std::string OfferName(const Offer& offer);
    static bool IsSoldOut(const Offer& offer);
    static bool CanBuy(const Offer& offer);
    /// Answers with the notice for the player, whether it was bought or not.
    static std::string Buy(const Offer& offer);

    void Describe(Fields& fields) override;
    void OnFrame() override;

    std::string ShopName() const { return Loc::T(Shop().shopName, Shop().shopNameEn); }
    const std::vector<Offer>& Offers() const { return Shop().offers; }

    /// Opens as soon as the tamer is within reach, unless that takes too long.
    void RequestOpen(Entity& tamer);
    void OpenNow();

private:
    const core::Shop& Shop() const;

    std::string shopId;
    float openDistance = 3.4f;

    Ref<Entity> walker;
    double pendingUntil = 0;
};

}  // namespace game
