// The live connection's WebSocket handshake over plain TCP.
#include "net/live/SocketClient.h"

namespace net {

template asio::awaitable<void> SocketClient<beast::tcp_stream>::Upgrade(const Authority&, const std::string&);

}  // namespace net
