// Escaping and reading web addresses in the browser game, which has no URL library of its own to call.
#include "net/Url.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace net {
namespace {

// A digit's place here is its value, both for writing and for HexValue.
constexpr std::string_view Hex = "0123456789ABCDEF";
constexpr int HighestPort = 65535;

struct Scheme {
    std::string_view prefix;
    std::string_view port;
};
constexpr Scheme WebSchemes[] = {{"http://", "80"}, {"https://", "443"}};

bool Unreserved(unsigned char byte) {
    return std::isalnum(byte) || byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

int HexValue(char digit) {
    const std::size_t at = Hex.find(static_cast<char>(std::toupper(static_cast<unsigned char>(digit))));
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

/// A host name or address: what may stand in one, with an IPv6 address in its brackets.
bool WellFormedHost(std::string_view host, bool bracketed) {
    if (host.empty()) return false;
    return std::ranges::all_of(host, [&](unsigned char byte) {
        return bracketed ? std::isxdigit(byte) || byte == ':' || byte == '.' : Unreserved(byte) || byte == '%';
    });
}

// from_chars must use up the whole text, so "80x" and "" fail, as do 0 and 65536.
bool WellFormedPort(std::string_view port) {
    int number = 0;
    const auto [end, failure] = std::from_chars(port.data(), port.data() + port.size(), number);
    return failure == std::errc{} && end == port.data() + port.size() && number > 0 && number <= HighestPort;
}

}  // namespace

// Works on bytes, not characters: a space becomes %20, and a two-byte UTF-8 letter becomes two
// escapes.
std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const unsigned char byte : text) {
        if (Unreserved(byte)) {
            escaped += static_cast<char>(byte);
        } else {
            escaped += {'%', Hex[byte >> 4], Hex[byte & 0xf]};
        }
    }
    return escaped;
}

std::string UnescapeUrl(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Text that is not a full escape stays as it is: "100%" and "%4g" come back unchanged. The
        // result is not read again, so "%2541" gives "%41".
        const int high = at + 2 < text.size() && text[at] == '%' ? HexValue(text[at + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[at + 2]) : -1;
        if (low < 0) {
            plain += text[at];
            continue;
        }
        plain += static_cast<char>(high << 4 | low);
        at += 2;
    }
    return plain;
}

bool IsWebAddress(const std::string& url) {
    return !AuthorityOf(url).host.empty();
}

// Gives an empty Authority for whatever it refuses. After the scheme, "me@host:8443/a" gives
// "host" and "8443".
Authority AuthorityOf(const std::string& url) {
    const auto scheme =
        std::ranges::find_if(WebSchemes, [&](const Scheme& web) { return url.starts_with(web.prefix); });
    const bool printable = std::ranges::all_of(url, [](unsigned char byte) { return byte > ' ' && byte != 0x7f; });
    if (scheme == std::end(WebSchemes) || !printable) return {};

    std::string_view authority = std::string_view(url).substr(scheme->prefix.size());
    // The cut comes before the search for '@', or an '@' in the path would pass for the end of a
    // user name and move the host.
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const std::size_t user = authority.rfind('@'); user != std::string_view::npos) {
        authority.remove_prefix(user + 1);
    }
    // An IPv6 address has colons of its own, so its brackets mark the end: "[::1]:8080" gives
    // "::1" and "8080", without the brackets.
    const bool bracketed = authority.starts_with('[');
    const std::size_t hostEnd = bracketed ? authority.find(']') : authority.find(':');
    if (bracketed && hostEnd == std::string_view::npos) return {};
    const std::string_view host = bracketed ? authority.substr(1, hostEnd - 1) : authority.substr(0, hostEnd);
    std::string_view rest = hostEnd == std::string_view::npos ? "" : authority.substr(hostEnd + (bracketed ? 1 : 0));
    if (!rest.empty() && !rest.starts_with(':')) return {};
    std::string_view port = rest.empty() ? scheme->port : rest.substr(1);
    // A bare colon with no digits after it also means the scheme's own port.
    if (port.empty()) port = scheme->port;
    if (!WellFormedHost(host, bracketed) || !WellFormedPort(port)) return {};
    return {std::string(host), std::string(port)};
}

}  // namespace net
