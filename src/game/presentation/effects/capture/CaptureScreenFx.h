#pragma once

#include "game/Prelude.h"

namespace engine {
class PostVolume;
}

namespace game {

class CaptureLink;
class TamerRaiseHand;

/// What a capture does to the whole picture: the dim, the flare, the slow motion and the link. It runs on real time,
/// and every scene load clears it.
class CaptureScreenFx final : public Component {
public:
    /// Both from 0 to 1. The dim stays, and the flare dies away by itself.
    static void Dim(float amount) { Runner().dimTarget = Clamp01(amount); }
    static void Surge(float amount) { Runner().surge = std::max(Runner().surge, amount); }
    /// A pause stays in force.
    static void SlowMo(float scale);
    static void StartLink(TamerRaiseHand& hand, Entity& monster, const Color& color);
    static void StopLink();
    static void Clear();

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { RestoreSpeed(); }

private:
    static CaptureScreenFx& Runner();

    void RestoreSpeed();

    static inline Ref<CaptureScreenFx> runner;

    float dimTarget = 0.f, surge = 0.f;
    bool slowed = false;
    Ref<engine::PostVolume> dimVolume, glowVolume;
    Ref<CaptureLink> link;
    Subscription sceneLoaded;
};

}  // namespace game
