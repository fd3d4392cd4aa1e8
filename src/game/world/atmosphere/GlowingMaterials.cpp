/*
 * Scales the emission of a set of shared materials from colours stored when they were added.
 */
#include "game/world/atmosphere/GlowingMaterials.h"

#include "engine/assets/Assets.h"

namespace game {

using engine::Material, engine::Property::EmissionColor;

void GlowingMaterials::Add(std::shared_ptr<Material> material) {
    // The colour found now counts as the authored one, so add a material before anything dims it.
    if (material) materials.push_back({material, material->GetColor(EmissionColor)});
}

void GlowingMaterials::AddNamed(std::string_view prefix) {
    for (const auto& [type, path] : engine::Assets::Loaded()) {
        if (type->kind.folder != Material::Kind.folder) continue;
        const auto material = engine::Assets::Find<Material>(path);
        if (material && material->Name().starts_with(prefix)) Add(material);
    }
}

void GlowingMaterials::SetLevel(float level) const {
    for (const auto& [material, emission] : materials) material->Set(EmissionColor, emission * level);
}

void GlowingMaterials::Release() {
    // The list holds the original colours, so they must go back before it is cleared.
    SetLevel(1.f);
    materials.clear();
}

}  // namespace game
