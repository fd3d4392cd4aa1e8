#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

/// Fades, or takes out of play, everything at and below its entity.
class CanvasGroup final : public UiComponent {
public:
    void Describe(Fields& fields) override;

    float alpha = 1.f;
    /// Off, the pointer goes through to what lies behind.
    bool takesPointer = true;
    /// Off, its controls do nothing.
    bool interactable = true;
};

}  // namespace engine
