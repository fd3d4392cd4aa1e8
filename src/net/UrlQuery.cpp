// What both builds read of an address alike, over the escaping and parsing of their own.
#include "net/Url.h"

#include <algorithm>
#include <ranges>

namespace net {
namespace {

std::string DecodeFormText(std::string_view encoded) {
    std::string text(encoded);
    std::ranges::replace(text, '+', ' ');
    return UnescapeUrl(text);
}

}  // namespace

Query ParseQuery(std::string_view query) {
    query.remove_prefix(std::min(query.find_first_not_of('?'), query.size()));
    Query pairs;
    for (const auto range : std::views::split(query, '&')) {
        const std::string_view piece(range.begin(), range.end());
        const std::size_t equals = piece.find('=');
        if (equals == 0 || equals == std::string_view::npos) continue;
        pairs[DecodeFormText(piece.substr(0, equals))] = DecodeFormText(piece.substr(equals + 1));
    }
    return pairs;
}

bool IsLoopback(const std::string& url) {
    const std::string host = AuthorityOf(url).host;
    return host == "localhost" || host == "127.0.0.1" || host == "::1";
}

}  // namespace net
