#pragma once

#include "game/Prelude.h"

namespace game {

/// One of the buttons beside the minimap. The Thai word in its name tells which screen it opens.
class HudMenuButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    void Open() const;

    /// For the notice of a button that has no screen.
    std::string screenName = "Menu";
    Subscription clicked;
};

}  // namespace game
