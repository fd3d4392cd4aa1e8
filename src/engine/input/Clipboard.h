#pragma once

#include <optional>
#include <string>

/// The desktop's clipboard; without a window, one that only this program sees.
namespace engine::Clipboard {

/// None where the game may not read it: a browser hands what is pasted to the text field in focus as typed text.
std::optional<std::string> Text();
void SetText(const std::string& text);

}  // namespace engine::Clipboard
