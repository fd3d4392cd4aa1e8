#pragma once

#include <string>

/// The newest lines of the chat as one rich text.
namespace game::ChatLog {

/// While the chat is closed there are fewer of them, and they fade with age.
std::string Compose(bool open);

}  // namespace game::ChatLog
