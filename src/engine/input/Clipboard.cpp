/*
 * Goes through SDL while its video subsystem runs, and through a string in memory otherwise.
 */
#include "engine/input/Clipboard.h"

#include <memory>

#include <SDL.h>

namespace engine::Clipboard {
namespace {

std::string ownText;

}  // namespace

std::optional<std::string> Text() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return ownText;
    // SDL passes ownership of this buffer to the caller, so it goes back through SDL_free; null
    // reads as empty text.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return std::string(text ? text.get() : "");
}

void SetText(const std::string& text) {
    ownText = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

}  // namespace engine::Clipboard
