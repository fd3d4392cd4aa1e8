/*
 * Picks the children that a layout group sizes and places, in child order.
 */
#include "engine/ui/layout/LayoutPart.h"

#include "engine/ui/layout/LayoutElement.h"

namespace engine {

std::vector<UiRect*> LayoutGroup::Members() const {
    std::vector<UiRect*> members;
    for (Entity* child : Owner().Children()) {
        const auto* element = EnabledPart<LayoutElement>(*child);
        // A disabled LayoutElement can't opt its entity out.
        if (child->ActiveSelf() && !(element && element->ignored)) members.push_back(&UiRect::Of(*child));
    }
    return members;
}

}  // namespace engine
