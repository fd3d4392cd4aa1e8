#pragma once

#include "game/boss/fight/BossTitleCard.h"

namespace engine {
class CameraBrain;
class Light;
class VirtualCamera;
}  // namespace engine

namespace game {

/// Introduces a boss in two shots, on real time, with the overlays hidden and the tamer's input off. Any press skips
/// it.
class BossCutscene final : public Component {
public:
    static void Play(Entity& boss, float height, const BossTitleCard::Texts& texts);
    /// Not while the camera blends back.
    static bool Playing() { return playing; }

    void OnDestroy() override;

private:
    Routine Perform(BossTitleCard::Texts texts);
    void TakeOver();
    void HandBack();
    void Suspend(Component& component);
    void AddLights(const Color& tint);
    void Place(float t) const;

    static inline Ref<BossCutscene> playing;

    Ref<Entity> boss;
    float height = 0.f;
    Ref<engine::CameraBrain> brain;
    float savedBlend = 0.f;
    Ref<engine::VirtualCamera> cam;
    std::vector<Ref<Component>> suspended;
    std::vector<Ref<engine::Light>> lights;
};

}  // namespace game
