#pragma once

#include "game/Prelude.h"

namespace engine {
class LineRenderer;
}

namespace game {

class TamerRaiseHand;

/// The rippling arc of light from the tamer's raised hand to the monster. It hides once either is gone.
class CaptureLink final : public Component {
public:
    void Join(TamerRaiseHand& from, Entity& to, const Color& tint);
    void Part();

    void OnCreate() override;
    void OnFrame() override;

private:
    void Bend(float time) const;
    void Shine(float time) const;

    Ref<engine::LineRenderer> line;
    Ref<TamerRaiseHand> hand;
    Ref<Entity> monster;
    Color color;
};

}  // namespace game
