/*
 * Blends the enabled volumes into one set of post effects. Enabling and disabling keep the scene's
 * list up to date, and PostEffects::Current starts from the defaults and lets the volumes blend
 * over them in turn, lowest priority first.
 */
#include "engine/render/PostVolume.h"

#include "engine/fields/Fields.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"

namespace engine {

TIRVAST_COMPONENT(PostVolume);

PostEffects PostEffects::Current() {
    // Sorted as a copy, so the scene's list keeps the order of enabling; among equal priorities,
    // the stable sort then lets the volume enabled last blend last.
    std::vector<PostVolume*> volumes = Service<RenderScene>().volumes;
    std::ranges::stable_sort(volumes, {}, &PostVolume::priority);
    PostEffects effects;
    for (const PostVolume* volume : volumes) volume->ApplyTo(effects);
    return effects;
}

void PostVolume::ApplyTo(PostEffects& effects) const {
    const auto blend = [this](auto& effect, const auto& own) {
        // An unset value keeps what came before. Exposure 0, under a volume of 2 at weight 1 and
        // then one of 0 at weight .5, becomes 2, then 1.
        if (own) effect = Lerp(effect, *own, weight);
    };
    blend(effects.exposure, exposure);
    blend(effects.colorFilter, colorFilter);
    blend(effects.vignetteIntensity, vignetteIntensity);
    blend(effects.vignetteSmoothness, vignetteSmoothness);
    blend(effects.bloomIntensity, bloomIntensity);
    blend(effects.bloomThreshold, bloomThreshold);
    blend(effects.bloomScatter, bloomScatter);
}

void PostVolume::Describe(Fields& fields) {
    fields.Optional("priority", priority);
    fields.Optional("weight", weight);
    fields.Optional("exposure", exposure);
    fields.Optional("colorFilter", colorFilter);
    fields.Optional("vignetteIntensity", vignetteIntensity);
    fields.Optional("vignetteSmoothness", vignetteSmoothness);
    fields.Optional("bloomIntensity", bloomIntensity);
    fields.Optional("bloomThreshold", bloomThreshold);
    fields.Optional("bloomScatter", bloomScatter);
}

void PostVolume::OnEnable() {
    Service<RenderScene>().volumes.push_back(this);
}

void PostVolume::OnDisable() {
    std::erase(Service<RenderScene>().volumes, this);
}

}  // namespace engine
