/*
 * Works out the length that an entity asks for: one stated by its enabled LayoutElement wins, or
 * else the largest wish among its enabled layout parts.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/fields/Fields.h"

namespace engine {

TIRVAST_COMPONENT(LayoutElement);

void LayoutElement::Describe(Fields& fields) {
    fields.Optional("preferredWidth", preferredWidth);
    fields.Optional("preferredHeight", preferredHeight);
    fields.Optional("maxWidth", maxWidth);
    fields.Optional("flexible", flexible);
    fields.Optional("ignored", ignored);
}

std::optional<float> PreferredLength(const UiRect& rect, int axis) {
    const auto* element = EnabledPart<LayoutElement>(rect.Owner());
    const LayoutWishes wishes = element ? LayoutWishes(*element) : LayoutWishes{};
    if (const auto stated = axis == 0 ? wishes.preferredWidth : wishes.preferredHeight) return stated;

    std::optional<float> length;
    for (const auto& component : rect.Owner().Components()) {
        auto* part = dynamic_cast<LayoutPart*>(component.get());
        // An empty optional is less than any value, so a part without a wish changes nothing.
        if (part && component->Enabled()) length = std::max(length, part->Preferred(axis));
    }
    // No wish stays no wish under the cap. A stated width has already returned, uncapped.
    return axis == 0 && wishes.maxWidth ? std::min(length, wishes.maxWidth) : length;
}

}  // namespace engine
