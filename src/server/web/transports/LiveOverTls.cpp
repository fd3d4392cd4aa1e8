// The players' WebSockets over TLS, made once: here they are taken over.
#include "server/web/LiveConnection.h"

namespace server {

template void GoLive(Hub&, TlsStream, Origin, std::string, const http::request<http::string_body>&);

}  // namespace server
