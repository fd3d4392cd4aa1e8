#pragma once

#include <array>
#include <string>

#include "core/chat/ReportRules.h"

/// Tells the game's keepers about another player.
namespace game::PlayerReport {

struct Reason {
    /// As the server knows it.
    std::string_view key;
    std::string_view th, en;
};

using core::ReportRules;
inline constexpr std::array<Reason, ReportRules::Reasons.size()> Reasons{
    {{ReportRules::Rude, "พูดจาหยาบคาย", "Rude language"},
     {ReportRules::Harass, "ก่อกวน / คุกคาม", "Harassment"},
     {ReportRules::Cheat, "โกง", "Cheating"},
     {ReportRules::Name, "ชื่อไม่เหมาะสม", "Offensive name"},
     {ReportRules::Other, "อื่นๆ", "Other"}}};

/// With what they last said. False for nobody, and, with a notice, too soon after another report.
bool Send(const std::string& id, const std::string& name, const Reason& reason);

}  // namespace game::PlayerReport
