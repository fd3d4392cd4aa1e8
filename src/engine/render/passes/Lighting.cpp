#include "engine/render/passes/Lighting.h"

#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// A lamp fades out as it gets this many of its own ranges from the camera.
constexpr float LampFadeStart = 9.f, LampFadeEnd = 12.f;
/// How much of the sky's light sides that face neither up nor down take, beside the equator's.
constexpr float AroundTowardsSky = .45f;

/// Squaring is near enough to undo the screen's curve, and shaders get back with a square root.
Vec4 Linear(const Color& color, float intensity = 1.f) {
    return {color.Rgb() * color.Rgb() * intensity, 0.f};
}

/// Dim ambient light is lifted most, which keeps the night readable.
Vec4 Lifted(const Color& ambient) {
    constexpr float Lift = .26f;
    return Linear(ambient) + Vec4(ambient.Rgb() * Lift, 0.f);
}

}  // namespace

Lighting::Lighting(const Camera& camera, const View& view) {
    std::vector<const Light*> directional;
    for (const Light* light : Service<RenderScene>().lights) {
        if (light->intensity <= 0.f || !light->Owner().InLayers(camera.layers)) continue;
        const Vec3 place = light->Owner().Position();
        if (light->type == LightType::Directional) {
            directional.push_back(light);
        } else if (light->range > 0.f && view.Sees({place - light->range, place + light->range})) {
            const float remoteness = glm::distance(place, view.position) / light->range;
            const float intensity = light->intensity * InverseLerp(LampFadeEnd, LampFadeStart, remoteness);
            if (intensity > 0.f)
                lamps.push_back({place, light->range, Linear(light->color, intensity),
                                 intensity / (1.f + remoteness * remoteness)});
        }
    }
    std::ranges::stable_sort(directional, std::greater{}, &Light::intensity);
    std::ranges::stable_sort(lamps, std::greater{}, &Lamp::prominence);
    if (!directional.empty()) key = directional[0];
    if (directional.size() > 1) fill = directional[1];
}

Lighting::Lamps Lighting::LampsFor(const Bounds& bounds) const {
    Lamps chosen;
    for (const Lamp& lamp : lamps) {
        if (glm::distance(lamp.place, glm::clamp(lamp.place, bounds.min, bounds.max)) >= lamp.range) continue;
        chosen.values[2 * chosen.count] = {lamp.place, 1.f / (lamp.range * lamp.range)};
        chosen.values[2 * chosen.count + 1] = lamp.light;
        if (++chosen.count == MostLamps) break;
    }
    return chosen;
}

void Lighting::WriteTo(FrameUniforms& uniforms, const AmbientLight& ambient) const {
    if (key) {
        uniforms.keyDirection = {-key->Owner().Forward(), key->shadowStrength};
        uniforms.keyLight = Linear(key->color, key->intensity);
    }
    if (fill) {
        uniforms.fillDirection = {-fill->Owner().Forward(), 0.f};
        uniforms.fillLight = Linear(fill->color, fill->intensity);
    }
    uniforms.ambientSky = Lifted(ambient.sky);
    uniforms.ambientAround = glm::mix(Lifted(ambient.equator), uniforms.ambientSky, AroundTowardsSky);
    uniforms.ambientGround = Lifted(ambient.ground);
    // Alike for every pixel, so worked out once here.
    uniforms.rimLight = glm::sqrt(uniforms.ambientSky + uniforms.keyLight * .5f);
    uniforms.inkLight = glm::sqrt(glm::min(uniforms.ambientSky + uniforms.keyLight, 1.f));
}

}  // namespace engine
