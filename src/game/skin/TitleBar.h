#pragma once

#include "game/Prelude.h"

namespace game {

/// The band along the top of a window that holds its title, which the notices keep clear of.
class TitleBar final : public Component {
public:
    void Describe(Fields& fields) override;

    Rect OnScreen() const;

    /// What a window with a title leaves free above itself, in its parent's units: room for a notice of one line,
    /// which shrinks a little to fit in the least of it.
    static constexpr float NoticeRoom = 80.f;

private:
    /// In the window's own units.
    float height = 112.f;
};

}  // namespace game
