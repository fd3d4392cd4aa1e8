#include "engine/render/gl/Framebuffer.h"

#include <cstring>

namespace engine {
namespace {

/// Every OpenGL ES 3.0 device has this many.
constexpr int MostSamples = 4;
constexpr GLenum DepthFormat = GL_DEPTH24_STENCIL8, DepthAttachment = GL_DEPTH_STENCIL_ATTACHMENT;

/// Blue, green, red and alpha, the order that a software renderer keeps a screen in.
constexpr GLenum BlueFirst = 0x80E1;

/// With no more than one sample, a plain one.
void Attach(GLenum attachment, GLuint renderbuffer, GLenum format, Pixels size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? std::min(samples, MostSamples) : 0, format, size.x,
                                     size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

Framebuffer::Framebuffer(Pixels size, Depth depth, int samples) : size(size) {
    // One may be made in the middle of a pass, for a texture that is shown before it is first drawn into.
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (depth != Depth::Only) {
        BindTexture(TextureUnit::Main, color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     Image::Blank(size).bytes.data());
        SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    }
    if (samples > 1 && depth != Depth::Only) {
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled.emplace().framebuffer);
        Attach(GL_COLOR_ATTACHMENT0, multisampled->color, GL_RGBA8, size, samples);
        if (depth == Depth::With) Attach(DepthAttachment, multisampled->depths, DepthFormat, size, samples);
    } else if (depth != Depth::Without) {
        BindTexture(TextureUnit::Main, depths);
        glTexStorage2D(GL_TEXTURE_2D, 1, DepthFormat, size.x, size.y);
        SetSampling(GL_NEAREST, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, DepthAttachment, GL_TEXTURE_2D, depths, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
}

void Framebuffer::BindScreen(Pixels size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

void Framebuffer::ClearDepths() {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

Image Framebuffer::Read(Pixels size) {
    Image image = Image::Blank(size);
    // Read in the order the device keeps, pixels come out as they are instead of converted one by one.
    GLint order = GL_RGBA, type = GL_UNSIGNED_BYTE;
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &order);
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_TYPE, &type);
    if (order != BlueFirst || type != GL_UNSIGNED_BYTE) order = GL_RGBA;
    glReadPixels(0, 0, size.x, size.y, static_cast<GLenum>(order), GL_UNSIGNED_BYTE, image.bytes.data());
    if (order == BlueFirst) {
        const std::span<std::uint8_t> bytes = image.bytes;
        for (std::size_t pixel = 0; pixel < bytes.size(); pixel += 4) {
            std::uint32_t bgra = 0;
            std::memcpy(&bgra, &bytes[pixel], 4);
            const std::uint32_t rgba = (bgra & 0xff00ff00u) | (bgra >> 16 & 0xffu) | (bgra & 0xffu) << 16;
            std::memcpy(&bytes[pixel], &rgba, 4);
        }
    }
    return image;
}

void Framebuffer::CopyDepthsTo(const Framebuffer& copy, std::span<const Rect> places) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy.framebuffer);
    for (const Rect& place : places) {
        const Pixels min = glm::max(Pixels(glm::floor(place.min)), 0),
                     max = glm::min(Pixels(glm::ceil(place.max)), size);
        // With the stencil, which a software renderer copies byte for byte instead of drawing the depths anew.
        if (min.x < max.x && min.y < max.y) {
            glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y,
                              GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled ? multisampled->framebuffer : framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void Framebuffer::Resolve() const {
    if (multisampled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled->framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace engine
