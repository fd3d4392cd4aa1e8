/*
 * Finds the sprite for an element by way of a small table of asset names.
 */
#include "game/presentation/effects/capture/CaptureRunes.h"

#include "game/Prelude.h"

namespace game::CaptureRunes {
namespace {

using enum core::Element;

// The names are listed, not derived: Flora uses rune_plant. An element without a row gives null,
// and Show then makes no emblem.
constexpr std::pair<core::Element, std::string_view> Runes[] = {
    {Fire, "rune_fire"}, {Water, "rune_water"}, {Wind, "rune_wind"}, {Earth, "rune_earth"}, {Flora, "rune_plant"},
};

}  // namespace

std::shared_ptr<engine::Sprite> For(core::Element element) {
    for (const auto& [owner, name] : Runes) {
        if (owner == element) return Assets::Find<engine::Sprite>(fmt::format("UI/CaptureRunes/{}", name));
    }
    return nullptr;
}

}  // namespace game::CaptureRunes
