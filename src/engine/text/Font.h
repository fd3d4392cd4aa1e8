#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Result.h"
#include "engine/assets/Asset.h"
#include "engine/math/Vectors.h"
#include "engine/render/resources/Image.h"
#include "engine/text/DistanceField.h"

namespace engine {

/// One font file: outlines, or colour pictures at a fixed size. All its measures are in ems.
class Font final : public Asset {
public:
    static constexpr AssetKind Kind{"fonts", ".ttf"};
    static base::Result<std::shared_ptr<Font>> Load(std::string_view bytes);

    struct Glyph {
        std::uint32_t id;
        /// The byte at which its letter begins. A letter and its marks share one.
        std::uint32_t cluster;
        float advance;
        Vec2 offset;
    };

    explicit Font(std::string_view bytes);
    ~Font() override;

    /// 0 for a character that the font lacks.
    std::uint32_t GlyphOf(char32_t character) const;

    /// The glyphs of the bytes from `begin` to `end`, which are all of one script.
    std::vector<Glyph> Shape(std::string_view text, std::size_t begin, std::size_t end) const;

    /// Whether its glyphs are colour pictures rather than outlines.
    bool IsColored() const;

    DistanceField Draw(std::uint32_t glyph) const;

    /// A glyph of a colour font as the font draws it.
    struct Picture {
        Image image;
        /// Of the bottom left corner, from the glyph's own origin, in pixels of `image`.
        glm::ivec2 origin{};
        float pixelsPerEm = 1.f;
    };
    Picture Paint(std::uint32_t glyph) const;

private:
    struct Faces;
    std::unique_ptr<Faces> faces;
};

}  // namespace engine
