/*
 * Escapes, decodes and takes apart addresses with libcurl. What curl allocates goes straight into
 * a unique_ptr that frees it with curl's own function, and a failure gives an empty or false
 * result.
 */
#include "net/Url.h"

#include <memory>

#include <curl/curl.h>

namespace net {
namespace {

using CurlText = std::unique_ptr<char, decltype([](char* text) { curl_free(text); })>;
using CurlUrl = std::unique_ptr<CURLU, decltype([](CURLU* url) { curl_url_cleanup(url); })>;

}  // namespace

std::string EscapeUrl(std::string_view text) {
    // Curl takes a length of zero as a request to call strlen, and a view need not end in a zero
    // byte.
    if (text.empty()) return {};
    const CurlText escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    return escaped ? escaped.get() : "";
}

std::string UnescapeUrl(std::string_view text) {
    if (text.empty()) return {};
    int length = 0;
    const CurlText plain(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length));
    // The length is passed along because a decoded "%00" would otherwise end the text early.
    return plain ? std::string(plain.get(), length) : "";
}

bool IsWebAddress(const std::string& url) {
    const CurlUrl parsed(curl_url());
    // Curl parses other schemes too, such as ftp.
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
    // Curl leaves an IPv6 host in brackets: "[::1]" has 5 characters, and the 3 from the second on
    // are "::1".
    return {host.starts_with('[') ? host.substr(1, host.size() - 2) : host, part(CURLUPART_PORT)};
}

}  // namespace net
