#pragma once

#include "base/Result.h"
#include "engine/assets/Asset.h"
#include "engine/render/resources/GpuKey.h"
#include "engine/render/resources/MaterialProperties.h"

namespace engine {

/// A GLSL ES 3.00 program in one file, which is compiled once with VERTEX defined and once with FRAGMENT.
/// `#include "name"` pulls in another file of "shaders/". A line such as `uniform vec4 _BaseColor = vec4(1.0);`
/// declares a property, a `float` or a `vec4`, with its default.
class Shader final : public Asset {
public:
    static constexpr AssetKind Kind{"shaders", ".glsl"};
    static base::Result<std::shared_ptr<Shader>> Load(std::string_view text);

    /// With includes in place and defaults taken out.
    const std::string& Source() const { return source; }
    const MaterialProperties& Defaults() const { return defaults; }
    /// Whether it takes lamps and shadows.
    bool Lit() const { return lit; }

private:
    friend class GpuResources;

    base::Result<> Append(std::string_view text, int depth);
    base::Result<> Include(std::string_view line, int depth);
    base::Result<> Declare(std::string_view line);

    std::string source;
    MaterialProperties defaults;
    bool lit = false;
    GpuKey key;
};

}  // namespace engine
