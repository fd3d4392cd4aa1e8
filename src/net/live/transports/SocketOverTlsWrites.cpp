// What the live connection sends over TLS.
#include "net/live/SocketClient.h"

namespace net {

template void SocketClient<TlsStream>::WriteNext();

}  // namespace net
