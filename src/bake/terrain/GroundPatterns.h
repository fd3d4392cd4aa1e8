#pragma once

#include "engine/terrain/LandFile.h"

namespace bake {

/// The seamless tile of brushwork that the ground shows from near by. A half leaves the colour as it is.
engine::LandFile::Map DrawGroundPatterns();

}  // namespace bake
