// The live connection's TCP connection and TLS handshake.
#include "net/live/SocketClient.h"

namespace net {

template asio::awaitable<void> SocketClient<TlsStream>::Connect(const asio::ip::tcp::resolver::results_type&,
                                                                const std::string&);

}  // namespace net
