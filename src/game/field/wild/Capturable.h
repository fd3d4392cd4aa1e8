#pragma once

#include "game/Prelude.h"

namespace game {

/// Marks a wild monster of a species that can become a partner.
class Capturable final : public Component {
public:
    explicit Capturable(std::string memberId) : MemberId(std::move(memberId)) {}

    void OnDisable() override;

    Entity& Visual() const { return *Owner().Child("Visual"); }
    bool BeingCaptured() const { return beingCaptured; }
    /// While it is being captured, the monster stands still, and neither fights nor can be fought.
    void SetCapturing(bool on);
    /// Unseen from now on, until its corpse is cleared away or it is let go alive.
    void Vanish() { SetSeen(false); }

    const std::string MemberId;

private:
    void SetSeen(bool seen);

    bool beingCaptured = false;
};

}  // namespace game
