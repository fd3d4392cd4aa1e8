#pragma once

#include "game/online/chat/SpeechBubble.h"

namespace game {

/// Holds the player's own speech bubble over their tamer, turned to the camera.
class SelfBubble final : public Component {
public:
    static void Show(std::string_view message);

    void OnCreate() override;
    void OnLateFrame() override;

private:
    Ref<SpeechBubble> bubble;
};

}  // namespace game
