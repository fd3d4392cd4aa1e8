#pragma once

#include <map>
#include <string>
#include <string_view>

namespace net {

/// Percent-encodes every byte but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

/// Decodes percent signs; one that is not followed by two hexadecimal digits stays as it is.
std::string UnescapeUrl(std::string_view text);

using Query = std::map<std::string, std::string, std::less<>>;

/// The pairs of "?a=1&b=two+words". A repeated key keeps its last value; a piece without a key and "=" is skipped.
Query ParseQuery(std::string_view query);

/// Whether it is a well-formed http or https address.
bool IsWebAddress(const std::string& url);

/// Where an address leads. An IPv6 host is without its brackets.
struct Authority {
    std::string host;
    std::string port;

    std::string HostHeader() const { return (host.contains(':') ? "[" + host + "]" : host) + ":" + port; }
};

/// Empty for a malformed address.
Authority AuthorityOf(const std::string& url);

/// Whether the address names this machine.
bool IsLoopback(const std::string& url);

}  // namespace net
