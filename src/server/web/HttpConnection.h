/*
 * Carries one client from its accepted socket to its last answer. Converse makes the connection,
 * asks the hub to admit it and starts a coroutine that owns it. Serve then repeats AnswerNext,
 * which reads a request, has the hub answer it and writes the answer, until the connection is to
 * end or an answer names a live player and the stream moves on to GoLive. The buffer keeps bytes
 * that came beyond one request for the next. Allow sets a new deadline before a new kind of wait.
 */
#pragma once

#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include "server/web/Headers.h"
#include "server/web/Transports.h"

namespace server {

/// One client's requests and their answers, in turn, over plain TCP or TLS, once the hub has admitted it. Every wait on
/// the client has a deadline; a missed one or a broken socket throws, which ends the connection.
template <class Stream>
class HttpConnection final : public Connection {
public:
    // The base class is initialised first, so it takes the executor before the stream is moved
    // from.
    HttpConnection(Hub& hub, Stream stream, Origin peer)
        : Connection(stream.get_executor()), hub(hub), stream(std::move(stream)), peer(std::move(peer)) {}
    ~HttpConnection() override { hub.Leave(*this, peer); }

    asio::awaitable<void> Serve() {
        // This deadline covers the TLS handshake and also the wait for the first bytes of the
        // first request.
        Allow(hub.settings.requestTime);
        if constexpr (Secure) {
            co_await stream.async_handshake(Stream::server, asio::use_awaitable);
        }
        while (co_await AnswerNext()) Allow(hub.settings.idleTime);
        // After an upgrade the stream has been moved away and must not be touched here.
        if (!upgraded) co_await Linger();
    }

    void Dismiss() override {
        // Closing the socket fails the read that an idle connection waits in, which ends its
        // coroutine. While the hub still works on a request, the socket stays open so that the
        // answer can be sent.
        if (!owesAnswer) Tcp().close();
    }

private:
    using Incoming = http::request<http::string_body>;

    static constexpr std::size_t ReadBytes = 4096;
    static constexpr std::size_t FileChunkBytes = 64 * 1024;
    static constexpr std::chrono::seconds PartingTime{2};
    static constexpr int NotModified = 304;
    static constexpr bool Secure = !std::same_as<Stream, beast::tcp_stream>;

    beast::tcp_stream& Tcp() { return beast::get_lowest_layer(stream); }
    // Once the hub is stopping, a new wait gets two seconds whatever was asked for, so that a slow
    // client cannot hold up the end for long.
    void Allow(std::chrono::milliseconds time) { Tcp().expires_after(hub.Stopping() ? PartingTime : time); }

    /// False when the connection is to end.
    asio::awaitable<bool> AnswerNext() {
        auto incoming = co_await Read();
        if (!incoming) {
            // After a request that could not be parsed, nobody knows where the next one starts, so
            // the connection cannot be kept.
            co_await Write(ErrorResponse(incoming.error()), false, true);
            co_return false;
        }
        owesAnswer = true;
        // ToRequest moves the body out of the request. What is read from it afterwards, the method
        // and keep-alive, comes from the header, which stays whole.
        Response response = co_await hub.Answer(ToRequest(*incoming));
        owesAnswer = false;
        if (!response.livePlayer.empty()) {
            Upgrade(*incoming, std::move(response.livePlayer));
            co_return false;
        }
        // A HEAD request gets the same header as a GET, with its length, but no body.
        co_await Write(std::move(response), incoming->keep_alive(), incoming->method() != http::verb::head);
        co_return incoming->keep_alive() && !hub.Stopping();
    }

    void Upgrade(const Incoming& request, std::string playerId) {
        upgraded = true;
        hub.Leave(*this, peer);
        GoLive(hub, std::move(stream), peer, std::move(playerId), request);
    }

    asio::awaitable<base::Result<Incoming>> Read() {
        // The first bytes are awaited under the deadline that Serve has set, so the idle time
        // covers only the silence between requests. When the last read left bytes of a further
        // request in the buffer, there is nothing to wait for.
        if (buffer.size() == 0) {
            buffer.commit(co_await stream.async_read_some(buffer.prepare(ReadBytes), asio::use_awaitable));
        }
        // From the first bytes on, the rest of the request has this time in all; more bytes do not
        // extend it.
        Allow(hub.settings.requestTime);
        http::request_parser<http::string_body> parser;
        parser.body_limit(hub.settings.mostBodyBytes);
        beast::error_code error;
        // The error is caught in a variable instead of thrown, so that a request that is too large
        // or malformed still gets an answer.
        co_await http::async_read(stream, buffer, parser, asio::redirect_error(asio::use_awaitable, error));
        if (!error) co_return parser.release();
        if (error == http::error::body_limit || error == http::error::header_limit) {
            co_return Refuse(net::ErrorCodes::TooLarge, "The request is too large");
        }
        co_return Refuse(net::ErrorCodes::InvalidParameters, "The request is not valid HTTP");
    }

    Request ToRequest(Incoming& incoming) const {
        constexpr std::string_view Bearer = "Bearer ";
        const std::string_view target = incoming.target();
        const std::string_view authorization = incoming[http::field::authorization];
        std::string_view token = authorization.starts_with(Bearer) ? authorization.substr(Bearer.size()) : "";
        // The Authorization header goes first; the offered protocols are looked at only for a
        // WebSocket upgrade without a token there. An offer of "bearer.abc" gives the token "abc".
        if (token.empty() && beast::websocket::is_upgrade(incoming)) {
            token = BearerProtocol(incoming[http::field::sec_websocket_protocol]);
            if (!token.empty()) token.remove_prefix(BearerProtocolPrefix.size());
        }
        const auto origin = incoming.find(http::field::origin);
        // The path ends before the question mark; without one, find gives npos and substr keeps
        // the whole target. A request without an Origin header does not count as coming from
        // another site.
        return {.method = incoming.method_string(),
                .path = std::string(target.substr(0, target.find('?'))),
                .bearerToken = std::string(token),
                .body = std::move(incoming.body()),
                .origin = hub.settings.behindProxy ? Forwarded(incoming) : peer,
                .fromOtherSite = origin != incoming.end() &&
                                 !IsOwnOrigin(origin->value(), HostOf(incoming), Secure, hub.settings.behindProxy),
                .acceptsGzip = AcceptsGzip(incoming[http::field::accept_encoding]),
                .ifNoneMatch = std::string(incoming[http::field::if_none_match])};
    }

    /// The address that the browser sent the request to. A proxy may send it on under a name of its own, and then tells
    /// the browser's in X-Forwarded-Host, whose last item is the proxy's own word.
    std::string_view HostOf(const Incoming& incoming) const {
        // The header may come on several lines, so the last item of the last line is the one that
        // counts.
        const auto [first, end] = incoming.equal_range("X-Forwarded-Host");
        if (!hub.settings.behindProxy || first == end) return incoming[http::field::host];
        const std::string_view list = std::prev(end)->value();
        const std::size_t comma = list.find_last_of(',');
        const std::string_view last = comma == std::string_view::npos ? list : list.substr(comma + 1);
        // For an item of blanks only, find_first_not_of gives npos, which substr would throw on;
        // the minimum makes it an empty host, which IsOwnOrigin refuses.
        return last.substr(std::min(last.find_first_not_of(' '), last.size()));
    }

    /// Only the last address is the proxy's own word; the client can write those before it.
    Origin Forwarded(const Incoming& incoming) const {
        const auto [first, end] = incoming.equal_range("X-Forwarded-For");
        if (first == end) return peer;
        const std::string_view list = std::prev(end)->value();
        beast::error_code error;
        // Of "a, b" this parses "b". Without a separator, npos + 1 wraps to 0 and the whole text
        // is parsed. Clients whose address cannot be parsed share one origin.
        const auto address = asio::ip::make_address(list.substr(list.find_last_of(", ") + 1), error);
        return error ? Origin{"unknown"} : OriginOf(address);
    }

    asio::awaitable<void> Write(Response response, bool keepAlive, bool withBody);

    asio::awaitable<void> WriteFile(std::ifstream& file, std::uint64_t bytesLeft);

    /// Closing on unread bytes resets the connection, and the client would lose the answer that says why.
    asio::awaitable<void> Linger() {
        // The client sees the end of the answers, while its own bytes can still be read.
        Tcp().socket().shutdown(asio::socket_base::shutdown_send);
        // Set once for the whole loop below, so a client that keeps sending gets no more than
        // these two seconds. What is read is never committed to the buffer and so is dropped. The
        // loop ends when the client closes or the time runs out, both by an exception, or when the
        // hub stops.
        Allow(PartingTime);
        while (!hub.Stopping()) co_await Tcp().async_read_some(buffer.prepare(ReadBytes), asio::use_awaitable);
    }

    Hub& hub;
    Stream stream;
    const Origin peer;
    beast::flat_buffer buffer;
    // True while the hub works on a request; Dismiss goes by it.
    bool owesAnswer = false;
    bool upgraded = false;
};

// Sends the header with a text body as one message, and a file after it in chunks. The length is
// set by hand, because the message itself has an empty body for a file and for a HEAD request.
template <class Stream>
asio::awaitable<void> HttpConnection<Stream>::Write(Response response, bool keepAlive, bool withBody) {
    http::response<http::string_body> outgoing;
    outgoing.result(response.status);
    outgoing.keep_alive(keepAlive && !hub.Stopping());
    // An answer that the cache still holds has no body, and its length would be the cache's.
    if (response.status != NotModified)
        outgoing.content_length(response.file ? response.fileBytes : response.body.size());
    outgoing.set(http::field::content_type, response.contentType);
    // "no-cache" lets a cache keep its copy but makes it ask each time whether the copy still
    // holds, which the entity tag answers. Other answers must not be kept.
    outgoing.set(http::field::cache_control, response.file || !response.entityTag.empty() ? "no-cache" : "no-store");
    outgoing.set("X-Content-Type-Options", "nosniff");
    if (!response.securityPolicy.empty()) outgoing.set("Content-Security-Policy", response.securityPolicy);
    if (!response.contentEncoding.empty()) outgoing.set(http::field::content_encoding, response.contentEncoding);
    if (!response.entityTag.empty()) {
        outgoing.set(http::field::etag, response.entityTag);
        // The same address may be answered with gzip or without, so a cache must keep the two
        // apart.
        outgoing.set(http::field::vary, "Accept-Encoding");
    }
    if (!response.location.empty()) outgoing.set(http::field::location, response.location);
    if (withBody) outgoing.body() = std::move(response.body);

    Allow(hub.settings.requestTime);
    co_await http::async_write(stream, outgoing, asio::use_awaitable);
    if (withBody && response.file) co_await WriteFile(*response.file, response.fileBytes);
}

template <class Stream>
asio::awaitable<void> HttpConnection<Stream>::WriteFile(std::ifstream& file, std::uint64_t bytesLeft) {
    // The header has already promised the length. If the file has become shorter, the read throws
    // and the connection ends, instead of the next answer being taken for the rest of the file.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    std::string chunk;
    for (; bytesLeft > 0 && !hub.Stopping(); bytesLeft -= chunk.size()) {
        // A file of 150,000 bytes goes out as 65,536, 65,536 and 18,928. The loop then subtracts
        // the size of the chunk that was sent.
        chunk.resize(std::min(bytesLeft, FileChunkBytes));
        file.read(chunk.data(), std::ssize(chunk));
        Allow(hub.settings.requestTime);
        co_await asio::async_write(stream, asio::buffer(chunk), asio::use_awaitable);
    }
}

// Over TLS, the answers make a long chain of the library's templates of their own, so they are made in a file of their
// own under transports/.
extern template asio::awaitable<void> HttpConnection<TlsStream>::Write(Response, bool, bool);
extern template asio::awaitable<void> HttpConnection<TlsStream>::WriteFile(std::ifstream&, std::uint64_t);

// The coroutine's frame owns the connection, which therefore lives through its waits and is
// destroyed when Serve returns or throws.
template <class Stream>
asio::awaitable<void> Serve(std::unique_ptr<HttpConnection<Stream>> connection) {
    co_await connection->Serve();
}

template <class Stream>
void Converse(Hub& hub, Stream stream, const Origin& peer) {
    auto connection = std::make_unique<HttpConnection<Stream>>(hub, std::move(stream), peer);
    if (!hub.Admit(*connection, peer)) return;
    // Copied out first, because the next line moves the connection away while it also needs the
    // strand.
    const auto strand = connection->strand;
    asio::co_spawn(strand, Serve(std::move(connection)), asio::detached);
}

}  // namespace server
