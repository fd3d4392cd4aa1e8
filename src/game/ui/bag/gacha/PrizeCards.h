#pragma once

#include "core/gacha/GachaRules.h"
#include "game/ui/bag/BagTheme.h"

namespace game {

/// The prizes of a pull, as cards that pop in one after another.
class PrizeCards final : public Component {
public:
    PrizeCards(const core::GachaBanner& banner, std::vector<core::GachaReward> rewards)
        : banner(banner), rewards(std::move(rewards)) {}

    void OnStart() override { Run(Reveal()); }

private:
    Routine Reveal();
    engine::Widget AddCard(int index) const;
    core::ItemRarity RarityOf(const core::GachaReward& reward) const;

    const core::GachaBanner& banner;
    std::vector<core::GachaReward> rewards;
};

}  // namespace game
