#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/gl/FrameUniforms.h"
#include "engine/render/gl/Program.h"

namespace engine {

/// The lights that matter to one camera's picture.
class Lighting {
public:
    static constexpr int MostLamps = ShaderVariant::MostLamps;

    /// The point lights of one draw, as "include/Lighting" reads them: place and reach, then light.
    struct Lamps {
        std::array<Vec4, 2 * MostLamps> values{};
        int count = 0;
    };

    Lighting(const Camera& camera, const View& view);

    /// The brightest directional light, if any.
    const Light* Key() const { return key; }
    Lamps LampsFor(const Bounds& bounds) const;

    void WriteTo(FrameUniforms& uniforms, const AmbientLight& ambient) const;

private:
    struct Lamp {
        Vec3 place;
        float range;
        Vec4 light;
        float prominence;
    };

    const Light* key = nullptr;
    const Light* fill = nullptr;
    /// The most prominent first.
    std::vector<Lamp> lamps;
};

}  // namespace engine
