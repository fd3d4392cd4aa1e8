/*
 * Makes materials from JSON or in code and looks up their values. `Create`, and `Describe` when
 * loading, both turn culling off for a surface that blends.
 */
#include "engine/render/resources/Material.h"

#include "engine/assets/Record.h"

namespace engine {

base::Result<std::shared_ptr<Material>> Material::Load(std::string_view json) {
    return LoadDescribed<Material>(json);
}

std::shared_ptr<Material> Material::Create(std::string_view shaderPath, Blend blend) {
    auto material = std::make_shared<Material>();
    material->shader = Assets::Find<Shader>(shaderPath);
    material->blend = blend;
    material->cull = blend == Blend::Opaque ? Cull::Back : Cull::None;
    return material;
}

Vec4 Material::Get(std::string_view name) const {
    const Vec4* value = properties.Find(name);
    // Only a name that the material lacks falls through to the shader: a value set to zero still
    // hides the default.
    if (!value && shader) value = shader->Defaults().Find(name);
    return value ? *value : Vec4(0.f);
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = Get(name);
    return {value.r, value.g, value.b, value.a};
}

void Material::Describe(Fields& fields) {
    fields.Required("shader", shader);
    fields.Optional("texture", texture);
    fields.Optional("properties", properties);
    fields.Optional("blend", blend);
    // This has to stand between the two fields: it needs the blend that was just read, and a cull
    // given in the content must still be able to override it.
    if (fields.Loading() && blend != Blend::Opaque) cull = Cull::None;
    fields.Optional("cull", cull);
    fields.Optional("depthTest", depthTest);
    fields.Optional("outline", outline);
    // Without a shader there are no names to check against, so every property passes.
    for (const auto& property : properties.Entries())
        fields.Expect(!shader || Has(property.name), "the shader has no property " + property.name);
}

}  // namespace engine
