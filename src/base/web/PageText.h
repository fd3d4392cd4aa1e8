#pragma once

#include <algorithm>
#include <optional>
#include <string>

namespace base {

/// Text that the page writes through `read(text, room)`, which fills as much as there is room for and answers with
/// the length of all of it, or with less than 0 when it has none. A longer text is asked for again with room for it.
template <class Read>
std::optional<std::string> ReadPageText(Read read) {
    std::string text(256, '\0');
    int length = read(text.data(), static_cast<int>(text.size()));
    if (length > static_cast<int>(text.size())) {
        text.resize(static_cast<std::size_t>(length));
        length = read(text.data(), length);
    }
    if (length < 0) return std::nullopt;
    // Should it have grown in between, what fitted.
    text.resize(std::min(static_cast<std::size_t>(length), text.size()));
    return text;
}

}  // namespace base
