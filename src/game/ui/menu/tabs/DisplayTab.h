#pragma once

#include "game/ui/menu/MenuTab.h"

namespace game {

/// The language and all that decides how the game is drawn. A tap steps a setting to its next value.
class DisplayTab final : public MenuTab {
public:
    void Build(const MenuPage& page) override;

private:
    struct Option {
        std::string name, label, value;
        std::function<void()> next;
    };

    static std::vector<Option> CommonOptions();
    static std::vector<Option> PhoneOptions();
    static std::vector<Option> DesktopOptions();
    static Option Shadows(float normalDistance);

    float AddOptions(const MenuPage& page, float y, const std::vector<Option>& options);
    float AddPhonePart(const MenuPage& page, float y);
    engine::Widget::Action ThenRebuild(std::function<void()> change);
};

}  // namespace game
