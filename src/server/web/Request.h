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
    std::string path;  // As it was sent, without its query.
    std::string bearerToken;
    std::string body;
    Origin origin;
};

}  // namespace server
