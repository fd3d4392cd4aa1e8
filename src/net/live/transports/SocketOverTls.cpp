// The live connection over TLS, made once: here it is opened and read.
#include "net/live/SocketClient.h"

namespace net {

template std::shared_ptr<WebSocket> OpenSocket(TlsStream, Authority, std::string, SocketEvents);

}  // namespace net
