#pragma once

#include <array>

#include "game/Prelude.h"

namespace engine {
class Light;
}

namespace game {

/// Lights the tamer and the partners at night: a key light before them, a rim light behind, and a glow over each.
class NightCharacterLight final : public Component {
public:
    static void Boot() { CreatePersistent<NightCharacterLight>("NightCharacterLight"); }

    void OnCreate() override;
    void OnLateFrame() override;

private:
    static constexpr int MaxGlows = 3;

    engine::Light& AddLight(std::string name, const Color& color, float range);
    void Shine(const Entity& tamer, float strength);

    Ref<engine::Light> key, rim;
    std::array<Ref<engine::Light>, MaxGlows> glows;
    /// Of the group. There is none while the lights are out.
    std::optional<Vec3> centre;
    /// Whom the centre was found around: the tamer of a new scene starts it afresh.
    Ref<const Entity> litTamer;
};

}  // namespace game
