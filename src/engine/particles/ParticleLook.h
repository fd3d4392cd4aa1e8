#pragma once

#include "engine/render/resources/Mesh.h"

namespace engine {

class Fields;

/// The form in which each particle is drawn.
struct ParticleLook {
    enum class Mode {
        /// Faces the camera.
        Billboard,
        /// The same, drawn out along its velocity with the top of the texture ahead.
        Stretched,
        /// Faces up.
        Horizontal,
        Mesh,
    };

    void Describe(Fields& fields);

    Mode mode = Mode::Billboard;
    /// A stretched particle's length is its size times `lengthScale`, plus its speed times `velocityScale`.
    float lengthScale = 2.f, velocityScale = 0.f;
    std::shared_ptr<Mesh> mesh;
};

}  // namespace engine
