#pragma once

#include "engine/render/resources/Image.h"

namespace engine {

/// The size in pixels of what the player sees. Whoever owns the window keeps it true.
class Screen {
public:
    static Pixels Size() { return size; }
    static void SetSize(Pixels value) { size = glm::max(value, 1); }

private:
    static inline Pixels size{1280, 720};
};

}  // namespace engine
