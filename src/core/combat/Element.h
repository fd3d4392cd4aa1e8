#pragma once

namespace core {

/// Colours a fighter's effects. It never changes damage.
enum class Element { None, Fire, Water, Wind, Earth, Ice, Lightning, Flora, Light, Shadow, Aether };

}  // namespace core
