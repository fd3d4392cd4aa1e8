#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace engine {

/// Owns one object of the graphics context.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;

/// Gives a buffer new contents without waiting for draws that use the old. Given data of the size it had, a driver
/// may write over the old storage once those draws are done; given none, it always takes new storage.
template <class List>
void Fill(GLenum target, GLuint buffer, const List& list, GLenum usage = GL_STREAM_DRAW) {
    const auto bytes = static_cast<GLsizeiptr>(list.size() * sizeof(list[0]));
    glBindBuffer(target, buffer);
    glBufferData(target, bytes, nullptr, usage);
    if (bytes > 0) glBufferSubData(target, 0, bytes, list.data());
}

inline void SetCapability(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

/// For the bound texture.
inline void SetSampling(GLint shrinkFilter, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinkFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, shrinkFilter == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

/// Where shaders find their textures. Between draws, the main unit is the active one.
enum class TextureUnit { Main, Second, Third, Noise, Shadows, SceneDepths };

inline void BindTexture(TextureUnit unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + std::to_underlying(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine
