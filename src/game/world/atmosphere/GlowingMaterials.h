#pragma once

#include "engine/render/resources/Material.h"

namespace game {

/// Shared materials whose emission rises and falls together. They get their own back when this ends.
class GlowingMaterials {
public:
    GlowingMaterials() = default;
    GlowingMaterials(const GlowingMaterials&) = delete;
    GlowingMaterials& operator=(const GlowingMaterials&) = delete;
    ~GlowingMaterials() { Release(); }

    void Add(std::shared_ptr<engine::Material> material);
    /// Every loaded material whose name begins so.
    void AddNamed(std::string_view prefix);

    /// At 1 each emits as it was authored.
    void SetLevel(float level) const;
    void Release();

private:
    struct Glowing {
        std::shared_ptr<engine::Material> material;
        engine::Color emission;
    };

    std::vector<Glowing> materials;
};

}  // namespace game
