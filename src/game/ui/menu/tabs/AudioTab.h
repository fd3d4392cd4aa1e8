#pragma once

#include "game/ui/menu/MenuTab.h"

namespace game {

/// The three volumes, and a tone to try them with.
class AudioTab final : public MenuTab {
public:
    void Build(const MenuPage& page) override;

private:
    engine::Slider& AddSlider(const MenuPage& page, std::string name, float y, std::string_view label, float value,
                              void (*onChange)(float));

    Subscriptions listening;
};

}  // namespace game
