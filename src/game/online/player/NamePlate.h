#pragma once

#include "game/Prelude.h"

namespace engine {
class Text;
}

namespace game {

class SpeechBubble;

/// Another player's name over their head, and what they say, while the camera is near.
class NamePlate {
public:
    NamePlate() = default;
    explicit NamePlate(Entity& root);

    void SetName(const std::string& name) const;
    void SetPartyMark(bool inMyParty) const;
    void Bubble(std::string_view line) const;

    /// Once a frame.
    void FaceCamera() const;
    bool Shown() const { return plate->ActiveSelf(); }

private:
    Ref<Entity> plate;
    Ref<engine::Text> nameText;
    Ref<SpeechBubble> bubble;
};

}  // namespace game
