/*
 * Seeds one stream from std::random_device at the first call and returns that same object from
 * then on.
 */
#include "engine/platform/Random.h"

#include <random>

namespace engine {

RandomStream& Random() {
    static RandomStream shared{std::random_device()()};
    return shared;
}

}  // namespace engine
