#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/resources/GpuKey.h"
#include "engine/render/resources/Image.h"

namespace engine {

struct TextureSampling {
    bool repeat = false;
    /// Keeps smaller copies, for a texture that is also seen much smaller than it is.
    bool mipmaps = false;
    /// Leaves the colours unmultiplied, for a texture whose alpha is not its opacity.
    bool straight = false;
};

/// A picture that shaders read; v is 0 at its bottom. They get RGBA multiplied by its alpha, and one channel as red.
class Texture : public Asset {
public:
    static constexpr AssetKind Kind{"sprites", ".png"};
    static base::Result<std::shared_ptr<Texture>> Load(std::string_view png);
    /// Keeps the file instead of the pixels once the device has them all, and decodes it again for another device.
    static base::Result<std::shared_ptr<Texture>> FromPng(std::string png, TextureSampling sampling = {});

    explicit Texture(Image image, TextureSampling sampling = {});

    Pixels Size() const { return image.size; }
    const Image& Source() const;
    const TextureSampling& Sampling() const { return sampling; }

    /// Overwrites a part that lies wholly inside, from an image with the same channels. A texture that is changed
    /// keeps its pixels.
    void Update(Pixels bottomLeft, const Image& part);
    /// The size may change.
    void Replace(Image whole);

private:
    friend class GpuTexture;
    friend class GpuResources;

    /// For the device, once it holds all of the picture: lets the pixels go if the file is kept. The bytes freed.
    std::size_t Sent() const;

    /// Empty once the pixels are let go; the size stays.
    mutable Image image;
    /// The file that the pixels came from, while they are as it has them.
    std::string png;
    TextureSampling sampling;
    GpuKey key;
    /// The rows that the device has yet to see.
    mutable int changedFrom = 0, changedTo = 0;
};

/// A texture that a camera draws into.
class RenderTexture final : public Texture {
public:
    /// More than one sample smooths the edges.
    explicit RenderTexture(Pixels size, int samples = 1) : Texture(Image{.size = size}), samples(samples) {}

    int Samples() const { return samples; }

private:
    int samples;
};

}  // namespace engine
