#pragma once

#include "base/Event.h"
#include "engine/ui/controls/Control.h"

namespace engine {

/// A control that is clicked. Its handlers may destroy it.
class Button final : public Control {
public:
    void OnClick(const PointerEvent&) override;

    base::Event<> Clicked;
};

}  // namespace engine
