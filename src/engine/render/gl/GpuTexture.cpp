/*
 * Keeps a device texture in step with its source by sending only the rows that changed. Update
 * takes the changed range and resets it, so the same rows are not sent twice, and a new size or
 * channel count widens the range to the whole picture. Its result lets GpuResources count the
 * pixels as let go.
 */
#include "engine/render/gl/GpuTexture.h"

namespace engine {
namespace {

/// Colours multiplied by their alpha filter without dark fringes.
std::vector<std::uint8_t> PremultipliedRows(const Texture& texture, int from, int to) {
    const Image& image = texture.Source();
    std::vector rows(image.bytes.data() + image.Offset({0, from}), image.bytes.data() + image.Offset({0, to}));
    // The loop below steps four bytes at a time, so one-channel pictures must leave here.
    if (image.channels == 1 || texture.Sampling().straight) return rows;
    for (std::size_t pixel = 0; pixel < rows.size(); pixel += 4) {
        const int alpha = rows[pixel + 3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest: 30 at alpha 100 gives 3127 / 255 = 12, where plain
        // division would give 11.
        for (std::size_t i = pixel; i < pixel + 3; ++i) rows[i] = (rows[i] * alpha + 127) / 255;
    }
    return rows;
}

}  // namespace

bool GpuTexture::Update(const Texture& texture) {
    // The size and channels stay when a texture lets its pixels go.
    const Image& kept = texture.image;
    const TextureSampling& sampling = texture.Sampling();
    const GLenum format = kept.channels == 1 ? GL_RED : GL_RGBA;
    int from = std::exchange(texture.changedFrom, 0), to = std::exchange(texture.changedTo, 0);

    if (size != kept.size || channels != kept.channels) {
        size = kept.size;
        channels = kept.channels;
        from = 0;
        to = size.y;
        BindTexture(TextureUnit::Main, name);
        // New storage has undefined contents, which is why all rows are marked for sending first.
        glTexImage2D(GL_TEXTURE_2D, 0, channels == 1 ? GL_R8 : GL_RGBA8, size.x, size.y, 0, format, GL_UNSIGNED_BYTE,
                     nullptr);
        SetSampling(sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR,
                    sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    if (from >= to) return false;
    BindTexture(TextureUnit::Main, name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, from, size.x, to - from, format, GL_UNSIGNED_BYTE,
                    PremultipliedRows(texture, from, to).data());
    if (sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    return from == 0 && to == size.y;
}

}  // namespace engine
