#pragma once

#include <memory>
#include <string>

#include "net/TlsStream.h"
#include "net/Url.h"
#include "net/live/SocketThread.h"

namespace net {

namespace asio = boost::asio;
namespace beast = boost::beast;

/// Starts a WebSocket over a stream that is not yet connected.
template <class Stream>
std::shared_ptr<WebSocket> OpenSocket(Stream stream, Authority site, std::string token, SocketEvents events);

// Each is made once, in a file of its own under transports/: together they would make one file that takes a minute to
// compile.
extern template std::shared_ptr<WebSocket> OpenSocket(beast::tcp_stream, Authority, std::string, SocketEvents);
extern template std::shared_ptr<WebSocket> OpenSocket(TlsStream, Authority, std::string, SocketEvents);

}  // namespace net
