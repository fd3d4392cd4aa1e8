#pragma once

#include "base/Result.h"

namespace bake {

/// A colour font whose largest set of pictures is all that is left, at 1/`divisor` of its size. Text never shows
/// them much larger, and the file is several times smaller. A font without colour pictures comes back as it is.
base::Result<std::string> WithSmallerPictures(std::string_view font, int divisor);

}  // namespace bake
