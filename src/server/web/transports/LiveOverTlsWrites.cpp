// What the players are sent over their WebSockets over TLS.
#include "server/web/LiveConnection.h"

namespace server {

template void LiveConnection<TlsStream>::WriteWhenDue(bool);
template void LiveConnection<TlsStream>::Write(std::unique_lock<std::mutex>&);

}  // namespace server
