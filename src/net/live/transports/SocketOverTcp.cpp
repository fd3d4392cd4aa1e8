// The live connection over plain TCP, made once.
#include "net/live/SocketClient.h"

namespace net {

template class SocketClient<beast::tcp_stream>;
template std::shared_ptr<WebSocket> OpenSocket(beast::tcp_stream, Authority, std::string, SocketEvents);

}  // namespace net
