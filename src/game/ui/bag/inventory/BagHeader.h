#pragma once

#include "game/ui/bag/BagTheme.h"

namespace game {

/// The strip above the bag: who the tamer is, their money, and how full the bag is.
class BagHeader final : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;

private:
    struct Figures {
        int level, exp, gold, gems, usedSlots, capacity;

        bool operator==(const Figures&) const = default;
    };

    std::optional<Figures> shown;
    Ref<engine::Text> nameText, levelText, expText, goldText, gemsText, slotsText;
    Ref<engine::UiImage> expFill;
};

}  // namespace game
