#pragma once

#include <array>
#include <string>

/// Tells the game's keepers about another player.
namespace game::PlayerReport {

struct Reason {
    /// As the server knows it.
    std::string_view key;
    std::string_view th, en;
};

inline constexpr std::array<Reason, 5> Reasons{{{"rude", "พูดจาหยาบคาย", "Rude language"},
                                                {"harass", "ก่อกวน / คุกคาม", "Harassment"},
                                                {"cheat", "โกง", "Cheating"},
                                                {"name", "ชื่อไม่เหมาะสม", "Offensive name"},
                                                {"other", "อื่นๆ", "Other"}}};

/// With what they last said. False for nobody, and, with a notice, too soon after another report.
bool Send(const std::string& id, const std::string& name, const Reason& reason);

}  // namespace game::PlayerReport
