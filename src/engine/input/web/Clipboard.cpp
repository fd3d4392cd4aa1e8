// The clipboard of the web build.
#include "engine/input/Clipboard.h"

#include "engine/platform/web/Page.h"

namespace engine::Clipboard {

std::optional<std::string> Text() {
    return std::nullopt;
}

void SetText(const std::string& text) {
    Page::SetClipboardText(text);
}

}  // namespace engine::Clipboard
