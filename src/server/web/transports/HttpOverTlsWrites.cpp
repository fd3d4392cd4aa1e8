// The answers of HTTP over TLS.
#include "server/web/HttpConnection.h"

namespace server {

template asio::awaitable<void> HttpConnection<TlsStream>::Write(Response, bool, bool);
template asio::awaitable<void> HttpConnection<TlsStream>::WriteFile(std::ifstream&, std::uint64_t);

}  // namespace server
