#pragma once

#include "engine/fields/Value.h"

namespace bake {

/// Reads YAML with the line of every value. `<<` merges maps, and a key such as `_shared` is left out, which makes
/// it a home for anchors.
base::Result<engine::Value> ParseYaml(const std::string& text, std::string_view file);

}  // namespace bake
