#pragma once

#include "engine/render/gl/GlObject.h"

namespace engine {

/// Vertices, indices or instances that are given anew for each pass.
class StreamBuffer {
public:
    /// A software renderer has read all that a draw takes from such a buffer by the time the draw returns, so the next
    /// pass `overwrites` the storage where it fits. New storage would cost it an allocation that it clears first.
    explicit StreamBuffer(bool overwrites) : overwrites(overwrites) {}

    template <class List>
    void Fill(GLenum target, const List& list) {
        if (!overwrites) return engine::Fill(target, buffer, list);
        const auto bytes = static_cast<GLsizeiptr>(list.size() * sizeof(list[0]));
        glBindBuffer(target, buffer);
        if (bytes > capacity) {
            // With room to grow, a pass a little larger than the last takes no new storage either.
            capacity = bytes + bytes / 2;
            glBufferData(target, capacity, nullptr, GL_DYNAMIC_DRAW);
        }
        if (bytes > 0) glBufferSubData(target, 0, bytes, list.data());
    }

    operator GLuint() const { return buffer; }

private:
    GlBuffer buffer;
    const bool overwrites;
    GLsizeiptr capacity = 0;
};

}  // namespace engine
