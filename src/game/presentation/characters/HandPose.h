#pragma once

#include "game/Prelude.h"

namespace game {

class BodySkin;
class TamerAnimator;
class TamerAppearance;

/// Curls the tamer's fingers: loosely while it stands, into fists while it runs.
class HandPose final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override { costumeChanged = {}; }

    float Weight() const { return weight; }
    std::size_t SegmentCount() const { return segs.size(); }

private:
    /// One joint of a finger.
    struct Seg {
        Ref<Entity> bone;
        Quat rest;
        Vec3 axis;
        float angle;
    };

    void FindSegments();
    void AddFinger(const BodySkin& skin, const std::string& finger, const Vec3& wrist, std::span<const float> angles);

    Ref<TamerAppearance> appearance;
    Ref<TamerAnimator> tamerAnimator;
    std::vector<Seg> segs;
    float weight = 0.f;
    Subscription costumeChanged;
};

}  // namespace game
