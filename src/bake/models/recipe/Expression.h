#pragma once

#include <functional>

#include "engine/fields/Value.h"

namespace bake {

using VariableLookup = std::function<engine::Value(const std::string& name)>;

/// The value of a text such as "$fur", "-$width / 2" or "$fur * 0.8". Arithmetic works on numbers, and on each number
/// of a list or a colour.
engine::Value Evaluate(std::string_view text, const engine::SourcePlace& place, const VariableLookup& variable);

}  // namespace bake
