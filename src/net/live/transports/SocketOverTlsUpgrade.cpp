// The live connection's WebSocket handshake over TLS.
#include "net/live/SocketClient.h"

namespace net {

template asio::awaitable<void> SocketClient<TlsStream>::Upgrade(const Authority&, const std::string&);

}  // namespace net
