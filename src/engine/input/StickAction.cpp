/*
 * Chooses the longest of the sticks and the key sets, without adding them up.
 */
#include "engine/input/StickAction.h"

#include "engine/input/Input.h"

namespace engine {
namespace {

Vec2 DirectionOf(const DirectionKeys& keys) {
    // Opposite keys cancel out, and up with right gives (1, 1), which is scaled to about (.71,
    // .71) so that diagonals are no faster.
    return Normalized(
        Vec2(Input::Held(keys.right) - Input::Held(keys.left), Input::Held(keys.up) - Input::Held(keys.down)));
}

}  // namespace

Vec2 StickAction::Value() const {
    if (!enabled) return {};
    Vec2 strongest = Input::Stick();
    for (const DirectionKeys& keys : bindings) {
        strongest = std::ranges::max(strongest, DirectionOf(keys), {}, SquaredLength<2>);
    }
    return strongest;
}

}  // namespace engine
