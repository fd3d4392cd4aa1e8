// The players' WebSockets over plain TCP, made once: here they are taken over.
#include "server/web/LiveConnection.h"

namespace server {

template void GoLive(Hub&, beast::tcp_stream, Origin, std::string, const http::request<http::string_body>&);

}  // namespace server
