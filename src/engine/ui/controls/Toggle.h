#pragma once

#include "base/Event.h"
#include "engine/ui/controls/Control.h"

namespace engine {

/// A control that a click turns on and off.
class Toggle final : public Control {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { SetOn(on); }
    void OnClick(const PointerEvent&) override;

    bool IsOn() const { return on; }
    /// Raises nothing.
    void SetOn(bool value);

    /// Shown while it is on.
    Ref<Entity> checkmark;
    /// By the player.
    base::Event<bool> Changed;

private:
    bool on = false;
};

}  // namespace engine
