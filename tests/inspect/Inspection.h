#pragma once

#include "base/Json.h"

/// What a developer can see of the running game, hidden things included.
namespace test::Inspection {

/// The entity of this name or path with everything below it; with no name, the roots and their children.
base::Result<base::Json> Tree(std::string_view name);

/// The fields that a component describes. The component "Transform" is the entity's own pose.
base::Result<base::Json> Fields(std::string_view name, std::string_view component);

}  // namespace test::Inspection
