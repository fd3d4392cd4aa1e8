// The players' WebSockets over plain TCP, made once: here they are taken over and accepted.
#include "server/web/LiveConnection.h"

namespace server {

template void LiveConnection<beast::tcp_stream>::Accept(const http::request<http::string_body>&);
template void GoLive(Hub&, beast::tcp_stream, Origin, std::string, const http::request<http::string_body>&);

}  // namespace server
