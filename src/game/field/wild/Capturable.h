#pragma once

#include "game/Prelude.h"

namespace game {

/// Marks a wild monster of a species that can become a partner.
class Capturable final : public Component {
public:
    explicit Capturable(std::string memberId) : MemberId(std::move(memberId)) {}

    void OnDisable() override { SetCapturing(false); }

    bool BeingCaptured() const { return beingCaptured; }
    /// While it is being captured, the monster stands still and does not fight.
    void SetCapturing(bool on);

    const std::string MemberId;

private:
    bool beingCaptured = false;
};

}  // namespace game
