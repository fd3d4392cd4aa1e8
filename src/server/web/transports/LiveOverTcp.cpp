// The players' WebSockets over plain TCP, made once.
#include "server/web/LiveConnection.h"

namespace server {

template class LiveConnection<beast::tcp_stream>;
template void GoLive(Hub&, beast::tcp_stream, Origin, std::string, const http::request<http::string_body>&);

}  // namespace server
