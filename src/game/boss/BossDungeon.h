#pragma once

#include <array>

#include "game/Prelude.h"

namespace game {

/// The two dungeons, and the run into one of them that the player is on.
struct BossDungeon {
    struct Def {
        std::string_view id, bossId, bossName;
        std::string_view place, placeEn;
        std::string_view blurb, blurbEn;
        /// The map in which its keeper stands.
        std::string_view originScene;
        int level;
        /// The partner's level that the keeper advises.
        int recommend;
        Vec3 keeperXZ;
        float keeperYaw;
        Color glow;
    };

    static constexpr std::string_view Scene = "Tirvast_BossRift";
    static constexpr std::string_view GateArrival = "rift_gate", ReturnArrival = "rift_return";
    static constexpr std::string_view SpermCell = "rift_sperm", Pyroclast = "rift_drake";
    static constexpr int MaxPlayers = 4;

    static const std::array<Def, 2> All;
    /// The one that is being entered, or was entered last.
    static inline const Def* Current = nullptr;
    /// Names the room of the run; empty outside one.
    static inline std::string Instance;

    static void ResetStatics();
    static void Boot();

    static bool InDungeon();
    static const Def* Find(std::string_view id);
    static const Def* ForOrigin(std::string_view scene);

    /// False, with nothing changed, when the travel does not start.
    static bool Enter(const Def& dungeon, std::string_view instance);
    static void Leave();

    /// What is fit to name a room of an instance id; "solo" when nothing is.
    static std::string Clean(std::string_view instance);
};

}  // namespace game
