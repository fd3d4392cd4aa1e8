#pragma once

#include <string>

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include "net/TlsStream.h"
#include "server/web/Hub.h"

namespace server {

namespace beast = boost::beast;
namespace http = beast::http;

using net::TlsStream;

/// Counts an accepted connection in on the spot, so that connections are counted in the order that they came, and
/// then answers it on the network thread that it was accepted on.
template <class Stream>
void Converse(Hub& hub, Stream stream, const Origin& peer);

/// Takes over a connection whose request asked for the player's WebSocket.
template <class Stream>
void GoLive(Hub& hub, Stream stream, Origin origin, std::string player,
            const http::request<http::string_body>& request);

// Each is made once per transport, in a file of its own under transports/: together they would make one file that
// takes minutes to compile.
extern template void Converse(Hub&, beast::tcp_stream, const Origin&);
extern template void Converse(Hub&, TlsStream, const Origin&);
extern template void GoLive(Hub&, beast::tcp_stream, Origin, std::string, const http::request<http::string_body>&);
extern template void GoLive(Hub&, TlsStream, Origin, std::string, const http::request<http::string_body>&);

}  // namespace server
