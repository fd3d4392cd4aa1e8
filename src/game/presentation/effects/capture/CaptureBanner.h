#pragma once

#include "engine/ui/kit/Widget.h"
#include "game/Prelude.h"

namespace game {

/// The outcome of a capture in large letters, which pop in, throb and float away on real time.
class CaptureBanner final : public Component {
public:
    /// `sub` may be empty.
    static void Show(std::string_view title, std::string_view sub, const Color& color);

private:
    Routine Perform(engine::Widget lines, engine::Widget title);
};

}  // namespace game
