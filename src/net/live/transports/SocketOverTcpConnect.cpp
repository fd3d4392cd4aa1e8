// The live connection's TCP connection.
#include "net/live/SocketClient.h"

namespace net {

template asio::awaitable<void> SocketClient<beast::tcp_stream>::Connect(const asio::ip::tcp::resolver::results_type&,
                                                                        const std::string&);

}  // namespace net
