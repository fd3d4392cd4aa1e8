#pragma once

#include <deque>

#include "game/Prelude.h"

namespace game {

/// What has been said lately, by players and by the game. It outlives scenes and their chat windows.
struct NetChat {
    struct Line {
        std::string who = {}, text;
        /// The speaker's player id.
        std::string pid = {};
        bool mine = false, system = false, party = false;
        double at = Time::Real();
    };

    /// In UTF-16 units.
    static constexpr int MaxChars = 80;

    /// What a player wrote, made fit to stand in rich text: one short line without tags.
    static std::string Clean(std::string_view text);

    /// Says it to the room or the party. False when it is empty or, with a notice, cannot be sent now.
    static bool Send(std::string_view typed, bool party);

    static void SystemLine(std::string text, bool party = false);
    static void Received(std::string_view who, std::string text, bool party, std::string pid);
    static void Add(Line line);

    /// The oldest first.
    static const std::deque<Line>& Lines();
    static std::vector<std::string> RecentLinesOf(std::string_view pid, int max);

    /// Each line that the store takes, for as long as the world lasts.
    static Event<const Line&>& Added();
};

}  // namespace game
