#pragma once

#include "engine/ui/graphics/Text.h"
#include "game/Prelude.h"

namespace game {

/// Counts its way to the gold in the purse.
class GoldChip final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("label", label); }
    void OnFrame() override;

private:
    Ref<engine::Text> label;
    /// A float could not take the last small steps to a large sum.
    std::optional<double> shown;
};

}  // namespace game
