// The players' WebSockets over TLS: the handshake that accepts them.
#include "server/web/LiveConnection.h"

namespace server {

template void LiveConnection<TlsStream>::Accept(const http::request<http::string_body>&);

}  // namespace server
