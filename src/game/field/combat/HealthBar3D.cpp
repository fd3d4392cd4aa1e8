/*
 * Scales and shifts a fill mesh late in each frame to match a fighter's health, and copies the
 * main camera's rotation so that the bar faces the viewer.
 */
#include "game/field/combat/HealthBar3D.h"

#include "engine/render/Camera.h"

namespace game {

TIRVAST_COMPONENT(HealthBar3D);

void HealthBar3D::Describe(Fields& fields) {
    fields.Optional("combatant", combatant);
    fields.Required("fill", fill);
    fields.Optional("background", background);
    fields.Optional("alwaysShow", alwaysShow);
}

void HealthBar3D::OnCreate() {
    if (!combatant) combatant = Owner().GetInParents<Combatant>();
    fullWidth = fill->LocalScale().x;
}

void HealthBar3D::OnLateFrame() {
    if (!combatant) return;
    const bool visible = alwaysShow || (!combatant->IsDead() && combatant->Hp() < combatant->maxHp);
    fill->SetActive(visible);
    if (background) background->SetActive(visible);
    if (!visible) return;

    Vec3 scale = fill->LocalScale(), position = fill->LocalPosition();
    scale.x = std::max(.0001f, Clamp01(combatant->Hp01()) * fullWidth);
    // Half of the lost width goes to the left, which keeps the left end still: with a full width
    // of 1 and half health, the scale is 0.5 and x is -0.25.
    position.x = -(fullWidth - scale.x) / 2.f;
    fill->SetLocalScale(scale);
    fill->SetLocalPosition(position);
    if (const auto* camera = engine::Camera::Main()) Owner().SetRotation(camera->Owner().Rotation());
}

}  // namespace game
