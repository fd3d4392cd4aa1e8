// HTTP over TLS, made once: here its connections are taken in and read.
#include "server/web/HttpConnection.h"

namespace server {

template void Converse(Hub&, TlsStream, const Origin&);

}  // namespace server
