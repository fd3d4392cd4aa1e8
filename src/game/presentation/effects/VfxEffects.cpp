/*
 * Finds the recipe for a key, builds it under a new root and tints it with the palette of the
 * element that the style names.
 */
#include "game/presentation/effects/VfxEffects.h"

#include "base/Names.h"
#include "base/Text.h"
#include "game/presentation/effects/recipes/Recipes.h"

namespace game::VfxEffects {
namespace {

using core::Element;

constexpr std::array Families{recipes::Combat, recipes::Capture,  recipes::Heads,
                              recipes::Lines,  recipes::Vortices, recipes::Impacts};

// Ignores case. A style that is no element, such as "ember", or an empty one gives None.
Element ElementNamed(std::string_view name) {
    for (int value = 0; value <= std::to_underlying(Element::Aether); ++value) {
        if (base::ToLower(base::EnumName(Element(value))) == base::ToLower(name)) return Element(value);
    }
    return Element::None;
}

}  // namespace

Entity* Build(std::string_view key) {
    const std::string_view name = key.substr(0, key.find(':'));
    // The minimum keeps the start within the key: "heal" has no colon, so it starts at 4 instead
    // of 5 and the style is empty.
    const std::string_view style = key.substr(std::min(name.size() + 1, key.size()));
    const std::string styled = fmt::format("{}:{}", name, base::ToLower(style));

    for (const auto family : Families) {
        for (const recipes::Entry& entry : family()) {
            // "hit:Fire" fits an entry "hit:fire" or a plain "hit". The first fit wins, so a
            // styled entry must come before its plain one.
            if (entry.key != styled && entry.key != name) continue;
            Recipe fx(fmt::format("{}{}", entry.rootName, entry.rootName.ends_with(':') ? style : ""));
            entry.build(fx, VfxPalette::Of(ElementNamed(style)));
            return &fx.root;
        }
    }
    return nullptr;
}

std::vector<std::string_view> Keys() {
    std::vector<std::string_view> keys;
    for (const auto family : Families) {
        for (const recipes::Entry& entry : family()) keys.push_back(entry.key);
    }
    return keys;
}

}  // namespace game::VfxEffects
