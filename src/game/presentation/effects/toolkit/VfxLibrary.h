#pragma once

#include "engine/assets/Record.h"
#include "engine/render/resources/Material.h"
#include "game/Prelude.h"

namespace game {

enum class VfxMaterial {
    Glow,
    Ring,
    Star,
    Plus,
    Arrow,
    Rune,
    Beam,
    Shield,
    Slash,
    Swirl,
    Crack,
    Smoke,
    Petal,
    Leaf,
    Drop,
    Rock,
    DustRing
};

/// The materials that every effect is drawn with. The bake refuses a library that lacks one.
class VfxLibrary final : public engine::Record<VfxLibrary> {
public:
    /// Where the circles of the rings and of the rune lie, as shares of their textures' half-width.
    static constexpr float RingEdge = .82f, RuneEdge = .94f;

    /// Null when the game's files are damaged.
    static const VfxLibrary* Instance();
    /// Without the library it is null too, and whatever has it is not drawn.
    static std::shared_ptr<engine::Material> Of(VfxMaterial material);

    void Describe(Fields& fields);

private:
    static constexpr std::array Names{"glow",  "ring",  "star",  "plus",  "arrow", "rune", "beam", "shield",  "slash",
                                      "swirl", "crack", "smoke", "petal", "leaf",  "drop", "rock", "dustRing"};

    std::array<std::shared_ptr<engine::Material>, Names.size()> materials;
};

}  // namespace game
