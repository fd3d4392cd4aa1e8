// What the players send over their WebSockets over plain TCP.
#include "server/web/LiveConnection.h"

namespace server {

template void LiveConnection<beast::tcp_stream>::Read();

}  // namespace server
