#pragma once

#include "core/combat/Element.h"
#include "game/Prelude.h"

namespace game {

class TamerRaiseHand;

/// The rune that hovers over the raised hand, then flies into the monster and bursts. It runs on real time.
class CaptureRuneEmblem final : public Component {
public:
    /// After the arm is raised.
    static constexpr int Order = 100;

    /// Null for an element without a rune.
    static CaptureRuneEmblem* Show(core::Element element, TamerRaiseHand& hand);

    /// Only the first call counts.
    void Release(const Vec3& monsterCenter);

    void OnLateFrame() override;

private:
    void Hover();
    void Fly(float share);
    void Burst(float share);
    void Pose(const Vec3& position, float scale, float degreesPerSecond) const;

    Ref<TamerRaiseHand> hand;
    Vec3 target{0.f};
    float age = 0.f;
    std::optional<float> releasedAt;
};

}  // namespace game
