#pragma once

#include <map>

#include "bake/oven/Job.h"
#include "bake/sprites/Picture.h"

namespace bake {

using SvgValues = std::map<std::string, std::string>;

/// The drawing at `source`, with each `<?include PATH?>` (below "sprites/") and each `{{name}}` filled in.
std::string ReadSvg(Job& job, const std::string& source, const SvgValues& values = {});

/// Draws at the size that the drawing states, with Mitr as the only font. A refusal blames `source`.
Picture RenderSvg(std::string_view svg, std::string_view source);

}  // namespace bake
