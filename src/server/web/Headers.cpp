/*
 * Reads the request headers whose values are lists or addresses. The list readers share ListItems,
 * which cuts at commas and trims blanks without copying, so an item is a view into the header's
 * text and must not outlive it.
 */
#include "server/web/Headers.h"

#include <ranges>

namespace server {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

/// The items of a header's comma-separated list, without their blanks.
auto ListItems(std::string_view list) {
    return list | std::views::split(',') |
           std::views::transform([](auto item) { return Trimmed(std::string_view(item.begin(), item.end())); });
}

// Folds only the ASCII letters, whatever the locale.
bool SameLetters(std::string_view a, std::string_view b) {
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? char(letter - 'A' + 'a') : letter; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace

bool AcceptsGzip(std::string_view acceptEncoding) {
    return std::ranges::any_of(ListItems(acceptEncoding), [](std::string_view item) {
        const std::size_t semicolon = item.find(';');
        if (!SameLetters(Trimmed(item.substr(0, semicolon)), "gzip")) return false;
        if (semicolon == std::string_view::npos) return true;
        // A weight of zero refuses it: "q=0", "q=0.0", "q=0.000".
        const std::string_view weight = Trimmed(item.substr(semicolon + 1));
        // The search starts after "q=". In "q=0.5" it finds the 5, so gzip is taken; in "q=0.0" it
        // finds nothing, so gzip is refused.
        return !weight.starts_with("q=0") || weight.find_first_not_of("0.", 2) != std::string_view::npos;
    });
}

bool MatchesEntityTag(std::string_view ifNoneMatch, std::string_view tag) {
    constexpr std::string_view Weak = "W/";
    return std::ranges::any_of(ListItems(ifNoneMatch), [&](std::string_view item) {
        // Weak and strong tags count as the same here. Only the header's item loses its mark, so
        // the caller's tag must come without one.
        if (item.starts_with(Weak)) item.remove_prefix(Weak.size());
        return item == tag || item == "*";
    });
}

std::string_view BearerProtocol(std::string_view offeredProtocols) {
    for (const std::string_view item : ListItems(offeredProtocols)) {
        if (item.starts_with(BearerProtocolPrefix) && item.size() > BearerProtocolPrefix.size()) return item;
    }
    return {};
}

bool IsOwnOrigin(std::string_view origin, std::string_view host, bool secure, bool behindProxy) {
    constexpr std::string_view Plain = "http://";
    constexpr std::string_view Sealed = "https://";
    const bool plain = origin.starts_with(Plain);
    if (!plain && !origin.starts_with(Sealed)) return false;
    // Without a proxy the schemes must agree: a plain origin on a secure server is refused, and so
    // is the reverse.
    if (!behindProxy && plain == secure) return false;
    return !host.empty() && SameLetters(origin.substr(plain ? Plain.size() : Sealed.size()), host);
}

}  // namespace server
