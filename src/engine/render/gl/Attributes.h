#pragma once

#include <cstddef>

#include "engine/math/Vectors.h"
#include "engine/render/gl/GlObject.h"

namespace engine {

/// What a vertex shader reads, at the locations that "include/Vertex" gives them. The matrix takes four.
enum class Attribute : GLuint { Position, Normal, Uv, Color, Extra, InstanceColor, Matrix };

/// Points attributes at a buffer of `Record`s.
template <class Record>
class AttributeSource {
public:
    /// With `perInstance`, a record serves a whole copy of the mesh instead of one vertex.
    explicit AttributeSource(GLuint buffer, std::size_t first = 0, bool perInstance = false)
        : first(first), perInstance(perInstance) {
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
    }

    /// Bytes count from 0 to 1.
    void Feed(Attribute attribute, std::size_t offset, int count, GLenum type = GL_FLOAT, int column = 0) const {
        const GLuint location = std::to_underlying(attribute) + column;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Record),
                              reinterpret_cast<const void*>(first * sizeof(Record) + offset));
        glVertexAttribDivisor(location, perInstance);
    }

private:
    std::size_t first;
    bool perInstance;
};

inline void SetConstant(Attribute attribute, const Vec4& value, int column = 0) {
    glDisableVertexAttribArray(std::to_underlying(attribute) + column);
    glVertexAttrib4fv(std::to_underlying(attribute) + column, &value.x);
}

}  // namespace engine
