/*
 * Runs TLS over a TCP stream behind type-erased completions. The header's templates turn a
 * caller's token and buffers into a `Done` or `Moved` and a plain buffer type, and the private
 * functions here pass these on to the ssl_stream in `Layers`. A client calls `VerifyHost` before
 * its handshake, because that is when the name is sent and the certificate checked.
 */
#include "net/TlsStream.h"

#include <boost/asio/bind_executor.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket/ssl.hpp>

namespace net {
namespace {

/// The steps of the TLS engine run on the stream's executor: a completion of any type cannot be told where to run
/// without blocking, which the engine asks for.
template <class Handler>
auto OnStream(TlsStream& stream, Handler done) {
    return boost::asio::bind_executor(stream.get_executor(), std::move(done));
}

}  // namespace

struct TlsStream::Layers {
    Layers(boost::beast::tcp_stream stream, boost::asio::ssl::context& context) : tls(std::move(stream), context) {}

    boost::beast::ssl_stream<boost::beast::tcp_stream> tls;
};

TlsStream::TlsStream(boost::beast::tcp_stream stream, boost::asio::ssl::context& context)
    : layers(std::make_unique<Layers>(std::move(stream), context)) {}

// These are defined where `Layers` is complete, as its unique_ptr needs. A stream that was moved
// from has no layers: it may only be destroyed or assigned to.
TlsStream::TlsStream(TlsStream&&) noexcept = default;
TlsStream& TlsStream::operator=(TlsStream&&) noexcept = default;
TlsStream::~TlsStream() = default;

TlsStream::executor_type TlsStream::get_executor() {
    return layers->tls.get_executor();
}

boost::beast::tcp_stream& TlsStream::next_layer() {
    return layers->tls.next_layer();
}

void TlsStream::VerifyHost(const std::string& host) {
    // The name travels in the client's first handshake message, so that a server of several hosts
    // can choose the matching certificate.
    SSL_set_tlsext_host_name(layers->tls.native_handle(), host.c_str());
    layers->tls.set_verify_mode(boost::asio::ssl::verify_peer);
    layers->tls.set_verify_callback(boost::asio::ssl::host_name_verification(host));
}

void TlsStream::ReadSome(boost::asio::mutable_buffer into, Moved done) {
    layers->tls.async_read_some(into, OnStream(*this, std::move(done)));
}

void TlsStream::WriteSome(const Pieces& from, Moved done) {
    layers->tls.async_write_some(from, OnStream(*this, std::move(done)));
}

void TlsStream::Handshake(handshake_type side, Done done) {
    layers->tls.async_handshake(side, OnStream(*this, std::move(done)));
}

void TlsStream::TearDown(boost::beast::role_type role, Done done) {
    async_teardown(role, layers->tls, OnStream(*this, std::move(done)));
}

void teardown(boost::beast::role_type role, TlsStream& stream, boost::system::error_code& error) {
    teardown(role, stream.layers->tls, error);
}

}  // namespace net
