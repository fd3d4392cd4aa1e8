#pragma once

#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

namespace net {

/// TLS over TCP with deadlines: the stream of the live connection, and of the server's secure port.
using TlsStream = boost::beast::ssl_stream<boost::beast::tcp_stream>;

}  // namespace net
