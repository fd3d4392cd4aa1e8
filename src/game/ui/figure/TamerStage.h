#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"

namespace game {

/// A place far below the world where a copy of the tamer stands in its own light, to be filmed for the interface.
class TamerStage final : public Component {
public:
    struct Lamp {
        Vec3 position;
        float intensity;
        Color color;
    };
    struct Setup {
        std::string_view name;
        Vec3 position;
        engine::Pixels pictureSize;
        float fieldOfView, nearPlane, farPlane, lampRange;
        std::array<Lamp, 3> lamps;
    };

    static TamerStage& Create(const Setup& setup);
    /// Changes whenever the tamer looks different. It begins with "-" while the tamer wears nothing yet.
    static std::string LookKey();

    /// Replaces the figure with the tamer as it looks now, facing +z. Null when there is no tamer.
    Entity* CopyTamer();
    engine::Bounds MeshBounds() const;

    Ref<Entity> holder;
    Ref<engine::Camera> cam;
};

}  // namespace game
