/*
 * Ends the program when a null `Ref` is dereferenced.
 */
#include "engine/scene/Ref.h"

#include "engine/platform/Log.h"

namespace engine {

void Object::FailOnNull() {
    Abort("A Ref was followed although its target is missing or destroyed");
}

}  // namespace engine
