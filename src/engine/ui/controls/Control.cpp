/*
 * Pointer events set the hovered and held flags, and each late frame moves the target's tint
 * towards the colour these call for. Usable is a separate question, which also asks the groups
 * above.
 */
#include "engine/ui/controls/Control.h"

#include "engine/fields/Fields.h"
#include "engine/platform/Time.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace engine {
namespace {

// Distance in colour space, not a share of the way.
constexpr float TintPerSecond = 6.f;

}  // namespace

void Control::Describe(Fields& fields) {
    fields.Optional("interactable", interactable);
    fields.Optional("target", target);
    fields.Optional("hoveredTint", hoveredTint);
    fields.Optional("pressedTint", pressedTint);
    fields.Optional("disabledTint", disabledTint);
}

void Control::OnStart() {
    // An entity without a graphic leaves it unset, and the control then shows no tint.
    if (!target) target = Owner().Get<Graphic>();
}

void Control::OnLateFrame() {
    // The first late frame after being made or disabled takes its colour at once instead of fading
    // to it.
    const bool snaps = std::exchange(justShown, false);
    const Color wanted = WantedTint();
    if (!target || target->tint == wanted) return;
    // The colours differ here, so the distance is not zero. Over a distance of .3, a frame of 1/60
    // second moves .1, a share of a third.
    const float share = TintPerSecond * Time::RealDelta() / glm::distance(target->tint.Rgba(), wanted.Rgba());
    target->tint = snaps || share >= 1.f ? wanted : Lerp(target->tint, wanted, share);
}

void Control::OnDisable() {
    // Otherwise a control disabled under the pointer would come back still hovered or held.
    hovered = held = false;
    justShown = true;
    if (target) target->tint = Color::White;
}

// Being disabled outranks being held, which outranks being hovered. Groups have no say in the
// tint.
Color Control::WantedTint() const {
    if (!interactable) return disabledTint;
    if (held) return pressedTint;
    return hovered ? hoveredTint : Color::White;
}

bool Control::Usable() const {
    for (const Entity* entity = &Owner(); entity; entity = entity->Parent()) {
        const auto* group = EnabledPart<CanvasGroup>(*entity);
        if (group && !group->interactable) return false;
    }
    return interactable && ActiveAndEnabled();
}

}  // namespace engine
