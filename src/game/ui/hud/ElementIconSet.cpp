#include "game/ui/hud/ElementIconSet.h"

namespace game {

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
        case core::Element::Flora: return flora;
        default: return other;
    }
}

}  // namespace game
