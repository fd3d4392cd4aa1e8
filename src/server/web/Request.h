#pragma once

#include <string>

namespace server {

/// Where a request came from: the peer, or the address that a trusted proxy names.
struct Origin {
    std::string address;
    bool loopback = false;
};

/// An HTTP request that has come in full.
struct Request {
    std::string method;
    std::string path;         // As it was sent, without its query.
    std::string bearerToken;  // From the Authorization header, or from a page's WebSocket protocol.
    std::string body;
    Origin origin;
    bool fromOtherSite = false;  // A browser says that a page of another site sent it.
    bool acceptsGzip = false;
    std::string ifNoneMatch;
};

}  // namespace server
