#pragma once

#include "game/online/panel/SocialEntry.h"

namespace game {

/// Shows entries in a column. Lines whose shape stays the same are kept, so that no button vanishes under a finger.
class SocialList final : public Component {
public:
    void Show(std::vector<SocialEntry> now);

    void OnCreate() override;

private:
    struct Line {
        engine::Widget text, sub = {};
        std::vector<engine::Widget> buttons = {};
    };

    Line AddLine(std::size_t index);
    Line AddRow(std::size_t index);

    std::vector<SocialEntry> entries;
    std::vector<Line> lines;
};

}  // namespace game
