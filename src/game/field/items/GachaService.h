#pragma once

#include "core/gacha/GachaRules.h"
#include "game/Prelude.h"

namespace game {

/// Pays for pulls, has the server draw them, hands out the prizes and names them.
struct GachaService {
    using Banner = core::GachaBanner;
    /// A refusal's message is for the player. It may come after the scene has ended.
    using Done = std::function<void(const base::Result<core::GachaResult>&)>;

    /// After every pull that was applied.
    static inline Event<> Changed;

    static int Gems();
    static core::GachaCounter Counter(std::string_view bannerId);
    static int PullsToPity(const Banner& banner) { return std::max(1, banner.pity - Counter(banner.id).pity); }
    static bool OwnsCostume(std::string_view id);
    static int OwnedCostumes(const Banner& banner);

    /// The server's draw is awaited.
    static bool Pulling();
    static void Pull(const Banner& banner, int count, Done done);

    /// An id without a name stands for itself.
    static std::string CostumeName(std::string_view id);
    static std::string ItemName(std::string_view id);
    static std::string Describe(const core::GachaReward& reward);
};

}  // namespace game
