#pragma once

#include "engine/render/resources/Shader.h"
#include "engine/render/resources/Texture.h"

namespace engine {

class Fields;

/// All but opaque surfaces are drawn last, far to near, and hide nothing that is drawn after them.
/// `Radiant` blends like `Alpha`, and blooms a little wherever it covers.
enum class Blend { Opaque, Alpha, Additive, Radiant };
enum class Cull { Back, Front, None };

/// How a surface looks: a shader, with a texture and values for it. Copy a shared one before changing it for one use.
class Material final : public Asset {
public:
    static constexpr AssetKind Kind{"materials", ".json"};
    static base::Result<std::shared_ptr<Material>> Load(std::string_view json);

    /// With one of "shaders/", such as "Lit", "Unlit" or "Effect". One that blends shows both sides.
    static std::shared_ptr<Material> Create(std::string_view shaderPath, Blend blend = Blend::Opaque);
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    std::shared_ptr<Shader> shader;
    /// White when there is none.
    std::shared_ptr<Texture> texture;
    /// For a shader that reads more than one. Only code sets them.
    std::shared_ptr<Texture> secondTexture, thirdTexture;
    MaterialProperties properties;
    Blend blend = Blend::Opaque;
    Cull cull = Cull::Back;
    /// Off, it shows through whatever stands before it.
    bool depthTest = true;
    /// For lettering, which blends: drawn over the finished picture, out of reach of the render scale and of edge
    /// smoothing, against the scene's depths. Its shader leans towards the eye by its own slope, as "WorldText" does.
    bool sharp = false;
    /// Draws a line round it, as wide as "_OutlineWidth" says.
    bool outline = false;

    /// Whether the shader has this property.
    bool Has(std::string_view name) const { return shader && shader->Defaults().Find(name); }

    /// The material's value, else the shader's default, else zero.
    Vec4 Get(std::string_view name) const;
    float GetFloat(std::string_view name) const { return Get(name).x; }
    Color GetColor(std::string_view name) const;
    void Set(std::string_view name, const auto& value) { properties.Set(name, value); }

    void Describe(Fields& fields);
};

}  // namespace engine
