// The live connection over plain TCP, made once: here it is opened and read.
#include "net/live/SocketClient.h"

namespace net {

template std::shared_ptr<WebSocket> OpenSocket(beast::tcp_stream, Authority, std::string, SocketEvents);

}  // namespace net
