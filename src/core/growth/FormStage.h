#pragma once

#include <array>
#include <string>

namespace core {

enum class FormStage { Sprout, Bloom, Apex, Resonance, Ascended };

/// What the HUD calls each stage, in both languages.
struct FormStageNames {
    static std::string Display(FormStage stage) {
        constexpr std::array Names = {"Baby", "Rookie", "Champion", "Ultimate", "Mega"};
        const auto index = static_cast<std::size_t>(stage);
        return index < Names.size() ? Names[index] : std::to_string(static_cast<int>(stage));
    }
};

}  // namespace core
