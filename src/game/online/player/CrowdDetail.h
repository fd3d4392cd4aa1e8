#pragma once

#include "game/Prelude.h"

namespace game {

/// Draws another player and their partner plainly while they stand in a crowd: coarser, with no outline and with round
/// shadows. That costs a quarter of the triangles. A party by itself is no crowd.
class CrowdDetail final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

    /// For when the models have changed.
    void Apply() const;

private:
    bool InCrowd() const;

    Ref<Entity> tamerShadow, partnerShadow;
    bool plain = false;
    /// On the real clock.
    double nextCount = 0;
};

}  // namespace game
