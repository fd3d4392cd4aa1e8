// Plain HTTP, made once.
#include "server/web/HttpConnection.h"

namespace server {

template class HttpConnection<beast::tcp_stream>;
template void Converse(Hub&, beast::tcp_stream, const Origin&);

}  // namespace server
