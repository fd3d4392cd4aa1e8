// What the players are sent over their WebSockets over plain TCP.
#include "server/web/LiveConnection.h"

namespace server {

template void LiveConnection<beast::tcp_stream>::WriteWhenDue(bool);
template void LiveConnection<beast::tcp_stream>::Write(std::unique_lock<std::mutex>&);

}  // namespace server
