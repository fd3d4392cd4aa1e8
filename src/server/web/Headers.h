#pragma once

#include <string_view>

namespace server {

/// Whether an Accept-Encoding header takes gzip.
bool AcceptsGzip(std::string_view acceptEncoding);

/// Whether an If-None-Match header names the entity tag, so that the cache's copy still holds.
bool MatchesEntityTag(std::string_view ifNoneMatch, std::string_view tag);

/// The offered WebSocket protocol that carries a sign-in token, "bearer." and the token, or empty. A page's WebSocket
/// cannot send an Authorization header, so the page offers its token this way.
std::string_view BearerProtocol(std::string_view offeredProtocols);

inline constexpr std::string_view BearerProtocolPrefix = "bearer.";

/// Whether a browser's Origin header names the address that the request was sent to, so that it comes from a page of
/// this server's own. Behind a proxy that ends TLS, the page's scheme is not the server's, so either is taken.
bool IsOwnOrigin(std::string_view origin, std::string_view host, bool secure, bool behindProxy);

}  // namespace server
