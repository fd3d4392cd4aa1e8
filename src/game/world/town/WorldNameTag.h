#pragma once

#include "game/Prelude.h"

namespace game {

/// A name, and perhaps a line below it, that floats over a person or a place while the camera is near.
class WorldNameTag final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnLateFrame() override;

    /// Both in Thai, and translated like any text of the scene.
    std::string title = "NPC", subtitle;
    float height = 2.55f;
    float visibleDistance = 22.f;
    Color titleColor{1.f, .86f, .35f}, subtitleColor{.92f, .95f, 1.f};

private:
    Ref<Entity> tag;
};

}  // namespace game
