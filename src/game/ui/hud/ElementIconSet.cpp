/*
 * Holds a sprite for each of several elements and picks the one to show. For returns a reference
 * into the set, which must outlive its use.
 */
#include "game/ui/hud/ElementIconSet.h"

#include "game/skin/Skin.h"

namespace game {

ElementIconSet ElementIconSet::Orbs() {
    // "fire" becomes the art path "Hud/orb_fire".
    const auto orb = [](std::string_view name) { return Skin::Art(fmt::format("Hud/orb_{}", name)); };
    return {orb("fire"), orb("water"), orb("wind"), orb("earth"), orb("flora"), orb("other")};
}

void ElementIconSet::Describe(Fields& fields) {
    fields.Required("fire", fire);
    fields.Required("water", water);
    fields.Required("wind", wind);
    fields.Required("earth", earth);
    fields.Required("flora", flora);
    fields.Required("other", other);
}

const std::shared_ptr<engine::Sprite>& ElementIconSet::For(core::Element element) const {
    switch (element) {
        case core::Element::Fire: return fire;
        case core::Element::Water: return water;
        case core::Element::Wind: return wind;
        case core::Element::Earth: return earth;
        // Flora alone falls back when its picture is null. The other sprites are returned as they
        // are, null included.
        case core::Element::Flora: return flora ? flora : other;
        default: return other;
    }
}

}  // namespace game
