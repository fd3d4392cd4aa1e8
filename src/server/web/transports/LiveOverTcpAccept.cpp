// The players' WebSockets over plain TCP: the handshake that accepts them.
#include "server/web/LiveConnection.h"

namespace server {

template void LiveConnection<beast::tcp_stream>::Accept(const http::request<http::string_body>&);

}  // namespace server
