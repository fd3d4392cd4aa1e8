#include "net/Url.h"

#include <algorithm>
#include <memory>
#include <ranges>

#include <curl/curl.h>

namespace net {
namespace {

using CurlText = std::unique_ptr<char, decltype([](char* text) { curl_free(text); })>;
using CurlUrl = std::unique_ptr<CURLU, decltype([](CURLU* url) { curl_url_cleanup(url); })>;

std::string DecodeFormText(std::string_view encoded) {
    std::string text(encoded);
    std::ranges::replace(text, '+', ' ');
    return UnescapeUrl(text);
}

}  // namespace

std::string EscapeUrl(std::string_view text) {
    if (text.empty()) return {};
    const CurlText escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    return escaped ? escaped.get() : "";
}

std::string UnescapeUrl(std::string_view text) {
    if (text.empty()) return {};
    int length = 0;
    const CurlText plain(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length));
    return plain ? std::string(plain.get(), length) : "";
}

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

bool IsWebAddress(const std::string& url) {
    const CurlUrl parsed(curl_url());
    const bool web = url.starts_with("http://") || url.starts_with("https://");
    return web && curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
}

Authority AuthorityOf(const std::string& url) {
    const CurlUrl parsed(curl_url());
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    const auto part = [&](CURLUPart which) -> std::string {
        char* text = nullptr;
        if (curl_url_get(parsed.get(), which, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
        return CurlText(text).get();
    };
    const std::string host = part(CURLUPART_HOST);
    return {host.starts_with('[') ? host.substr(1, host.size() - 2) : host, part(CURLUPART_PORT)};
}

bool IsLoopback(const std::string& url) {
    const std::string host = AuthorityOf(url).host;
    return host == "localhost" || host == "127.0.0.1" || host == "::1";
}

}  // namespace net
