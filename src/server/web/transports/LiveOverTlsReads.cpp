// What the players send over their WebSockets over TLS.
#include "server/web/LiveConnection.h"

namespace server {

template void LiveConnection<TlsStream>::Read();

}  // namespace server
