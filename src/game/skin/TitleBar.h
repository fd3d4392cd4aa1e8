#pragma once

#include "game/Prelude.h"

namespace game {

/// The band along the top of a window that holds its title, which the notices keep clear of.
class TitleBar final : public Component {
public:
    void Describe(Fields& fields) override;

    Rect OnScreen() const;

    /// What a window with a title leaves free above itself, in its parent's units: room for one line of notice.
    static constexpr float NoticeRoom = 96.f;

private:
    /// In the window's own units.
    float height = 112.f;
};

}  // namespace game
