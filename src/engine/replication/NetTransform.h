#pragma once

#include "engine/math/Rotations.h"
#include "engine/scene/Component.h"

namespace engine {

/// Makes the world position and rotation of a part of a player's object follow its owner's. On the other devices it
/// glides every frame, a moment behind.
class NetTransform final : public Component {
public:
    static constexpr int Order = EngineOrder;

    /// Moves it so that it jumps on the other devices too.
    void Teleport(const Vec3& position, const Quat& rotation);

    /// Counts them, round and round.
    std::uint8_t Teleports() const { return teleports; }

private:
    std::uint8_t teleports = 0;
};

}  // namespace engine
