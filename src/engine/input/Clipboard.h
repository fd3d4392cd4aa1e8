#pragma once

#include <string>

/// The desktop's clipboard; without a window, one that only this program sees.
namespace engine::Clipboard {

std::string Text();
void SetText(const std::string& text);

}  // namespace engine::Clipboard
