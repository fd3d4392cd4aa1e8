// What the live connection sends over plain TCP.
#include "net/live/SocketClient.h"

namespace net {

template void SocketClient<beast::tcp_stream>::WriteNext();

}  // namespace net
