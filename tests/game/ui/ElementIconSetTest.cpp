#include "game/ui/hud/ElementIconSet.h"

#include "engine/ContentTest.h"

namespace game {
namespace {

using core::Element;
using ElementIconSetTest = test::ContentTest;

// The four old elements keep their own place even when it is empty; a set without a flora picture shows the rest's.
TEST_F(ElementIconSetTest, EachElementFindsItsPictureAndFloraFallsBackToTheRest) {
    const ElementIconSet orbs = ElementIconSet::Orbs();
    const ElementIconSet noFloraNorWater{orbs.fire, nullptr, orbs.wind, orbs.earth, nullptr, orbs.other};
    const struct {
        const ElementIconSet& set;
        Element element;
        std::shared_ptr<engine::Sprite> shown;
    } cases[] = {
        {orbs, Element::Fire, orbs.fire},
        {orbs, Element::Flora, orbs.flora},
        {orbs, Element::Ice, orbs.other},
        {orbs, Element::None, orbs.other},
        {noFloraNorWater, Element::Flora, orbs.other},
        {noFloraNorWater, Element::Water, nullptr},
        {noFloraNorWater, Element::Aether, orbs.other},
    };
    ASSERT_NE(orbs.flora, orbs.other);
    for (const auto& [set, element, shown] : cases) EXPECT_EQ(set.For(element), shown) << std::to_underlying(element);
}

}  // namespace
}  // namespace game
