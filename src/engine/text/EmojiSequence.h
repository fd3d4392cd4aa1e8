#pragma once

#include <string_view>

namespace engine {

/// Where the emoji that begins at byte `at` ends, for one that shows as a colour picture: a pictograph that shows so
/// by itself or is asked to, with its skin tone, the others that zero-width joiners join to it, a flag's letters, or
/// a keycap. `at` when none begins there.
std::size_t EmojiEnd(std::string_view text, std::size_t at);

}  // namespace engine
