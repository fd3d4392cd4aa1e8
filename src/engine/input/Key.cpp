/*
 * Looks up keys by SDL's scancode names, relying on Key having the same numbers as SDL's
 * scancodes.
 */
#include "engine/input/Key.h"

#include <SDL.h>

#include "base/Text.h"

namespace engine {
namespace {

static_assert(KeyCount == SDL_NUM_SCANCODES && static_cast<int>(Key::RightMeta) == SDL_SCANCODE_RGUI);

std::string Plain(std::string name) {
    std::erase(name, ' ');
    return base::ToLower(name);
}

}  // namespace

std::optional<Key> KeyNamed(std::string name) {
    name = Plain(std::move(name));
    // SDL names this key "Return", so the search below would not find "enter".
    if (name == "enter") return Key::Enter;
    // Codes without a name give an empty string, which an empty `name` would match.
    for (int code = 0; code < KeyCount && !name.empty(); ++code) {
        if (Plain(SDL_GetScancodeName(static_cast<SDL_Scancode>(code))) == name) return static_cast<Key>(code);
    }
    return std::nullopt;
}

}  // namespace engine
